#pragma once
// One connection to an ODBC data source, on the process-wide environment.
// Open and OpenWithOptions answer false (without raising) when the connect
// string lacks the "ODBC;" prefix or the driver's dialog was cancelled, raise
// DatabaseFailure (MemoryFailure without an environment) on any other failure,
// and release the connection before raising. Closing a connection closes the
// record sets that hold statements on it.
#include <sql.h>

#include <cstdint>
#include <list>
#include <string>

#include "catalogue/odbc_handles.h"

class RecordSet;

class OdbcConnection {
 public:
  enum OpenOptions : unsigned { OpenExclusive = 1, OpenReadOnly = 2, UseCursorLib = 4 };
  static constexpr std::uint32_t kNoQueryTimeout = 0xFFFFFFFF;

  OdbcConnection() = default;
  ~OdbcConnection();
  OdbcConnection(const OdbcConnection&) = delete;
  OdbcConnection& operator=(const OdbcConnection&) = delete;

  // `connectString` starts with "ODBC;" (in any letter case); a non-empty
  // `dataSourceName` is appended to it as ";DSN=<name>".
  bool Open(const std::string& dataSourceName, bool exclusive, bool readOnly,
            const std::string& connectString, bool useCursorLibrary);
  // `connectString` without the prefix; `options` from OpenOptions.
  bool OpenWithOptions(const std::string& connectString, unsigned options);
  bool IsOpen() const { return static_cast<bool>(m_hdbc); }
  void Close();

  std::string QuoteIdentifiers(const std::string& statement) const;
  // Applies the query time-out to a newly allocated statement; a driver that
  // refuses it is not asked again on this connection.
  void SetUpStatement(SQLHSTMT hstmt);

  SQLHDBC Handle() const { return m_hdbc.Get(); }
  // False when opened read-only or when the data source is read-only.
  bool IsUpdatable() const { return m_bUpdatable; }
  // "ODBC;" and the connect string the driver returned.
  const std::string& ConnectString() const { return m_strConnect; }

 private:
  friend class RecordSet;
  void AddRecordSet(RecordSet* set);
  void RemoveRecordSet(RecordSet* set);
  void ReadDriverInformation();
  void Release() noexcept;

  ConnectionHandle m_hdbc;
  std::string m_strConnect;
  bool m_bUpdatable = true;
  std::uint32_t m_dwLoginTimeout = 15;
  std::uint32_t m_dwQueryTimeout = 15;
  char m_chNameQuote = ' ';
  std::list<RecordSet*> m_listRecordsets;  // the most recent first
};
