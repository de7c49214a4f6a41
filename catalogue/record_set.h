#pragma once
// CONTRACT (public part, used by search_page): the catalogue developer fills in
// the private members and may add private helpers, but keeps these names.
#include <string>

class OdbcConnection;

class RecordSet {
 public:
  enum OpenType : int { useDefaultType = -1, keysetDriven = 0 };

  RecordSet();
  virtual ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  // `sql` empty: use DefaultSQL().
  bool Open(int openType = useDefaultType, const std::string& sql = {}, unsigned options = 0);
  void Close();
  bool Requery();
  void MoveNext();
  void MoveToFirst();
  bool IsAtEnd() const;
  bool IsBeforeFirst() const;
  bool IsOpen() const;

  std::string m_strWhere;
  std::string m_strOrderBy;
};
