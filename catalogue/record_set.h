#pragma once
// A record set runs one query on one ODBC statement and shows the current row
// of its result as the text members that its class declares (ExchangeFields).
// It composes the statement from a table name or a given SELECT plus the
// filter m_strWhere and the sort m_strOrderBy, binds fields and parameters by
// position, fetches one row at a time and runs the statement again with
// Requery. Every failure is raised as DatabaseFailure; a failed Open or
// Requery leaves the set closed. A set built without a connection creates its
// own at the first Open and keeps it until it is destroyed.
#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/field_exchange.h"
#include "catalogue/odbc_handles.h"

class OdbcConnection;

class RecordSet {
 public:
  enum OpenType : int { useDefaultType = -1, keysetDriven = 0 };

  RecordSet();
  // A set on a connection of the caller's, which must outlive the set.
  explicit RecordSet(OdbcConnection* database);
  virtual ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  // `sql` empty: use DefaultSQL(). Returns true positioned on the first row (or
  // empty); false only when the set's own connection could not be opened and
  // nothing was raised. Only on a closed set.
  bool Open(int openType = useDefaultType, const std::string& sql = {}, unsigned options = 0);
  void Close();
  // Runs the statement again: prepared anew when the filter or the sort changed
  // since the open, otherwise only executed again with the parameters' texts
  // of now. Only on an open set, or on one whose Open answered false (which
  // is then opened again).
  bool Requery();
  void MoveNext();
  void MoveToFirst();
  bool IsAtEnd() const;
  bool IsBeforeFirst() const;
  bool IsOpen() const;

  std::string m_strWhere;
  std::string m_strOrderBy;

 protected:
  virtual std::string DefaultConnect() const;  // "ODBC;"
  virtual std::string DefaultSQL() const;      // none
  virtual void ExchangeFields(FieldExchange& exchange) = 0;

  int m_nClassOpenType = keysetDriven;

 private:
  friend class OdbcConnection;

  struct ColumnDescription {
    std::string name;
    SQLSMALLINT type = 0;
    SQLULEN precision = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
  };

  bool ObtainStatement();
  void SetUpKeysetCursor();
  void ComposeAndBind(const std::string& sql);
  void Prepare();
  void Execute();
  void DescribeResult();
  void Move(SQLUSMALLINT direction);
  void CheckFetchResult(SQLRETURN rc);
  FieldExchange MakeExchange(FieldExchange::Operation operation);
  // Raises the failure of a call on the set's statement that did not succeed.
  void CheckStatementCall(SQLRETURN rc) const;

  OdbcConnection* m_pDatabase = nullptr;
  std::unique_ptr<OdbcConnection> m_ownedDatabase;  // set when the set created its connection
  StatementHandle m_hstmt;

  std::string m_strSQL;  // the statement last composed
  std::string m_strLastSQL;
  std::string m_strLastWhere;
  std::string m_strLastOrderBy;
  int m_nOpenType = keysetDriven;
  unsigned m_openOptions = 0;

  bool m_bEOF = true;
  bool m_bBOF = true;
  bool m_bScrollable = false;
  bool m_bUpdatable = false;
  bool m_bAppendable = false;
  bool m_fieldsBound = false;   // the first fetch since the open has bound the fields
  std::size_t m_nFieldsBound = 0;
  std::size_t m_nFields = 0;     // output fields the class declares
  std::size_t m_nParams = 0;     // parameters the class declares
  SQLULEN m_concurrency = SQL_CONCUR_READ_ONLY;
  SQLUINTEGER m_driverConcurrency = 0;  // the driver's SQL_SCROLL_CONCURRENCY bits

  std::vector<TextBuffer> m_fieldTexts;
  std::vector<SQLLEN> m_fieldLengths;
  std::vector<TextBuffer> m_paramTexts;
  std::vector<SQLLEN> m_paramLengths;
  std::vector<ColumnDescription> m_columns;
};
