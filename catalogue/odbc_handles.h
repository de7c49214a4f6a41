#pragma once
// Owners of the ODBC connection and statement handles. Each frees its handle
// exactly once (results ignored, as nothing can be done about them) and is
// empty afterwards; an empty owner is never passed to the driver manager.
#include <sql.h>

#include "catalogue/odbc_environment.h"

class ConnectionHandle {
 public:
  ConnectionHandle() = default;
  ~ConnectionHandle() { Release(); }
  ConnectionHandle(const ConnectionHandle&) = delete;
  ConnectionHandle& operator=(const ConnectionHandle&) = delete;

  // A new handle on the process's environment (raises as AllocateConnection).
  void Allocate() { m_hdbc = OdbcEnvironment::AllocateConnection(); }
  void MarkConnected() { m_connected = true; }

  // Disconnects when connected, then frees the handle.
  void Release() noexcept {
    if (m_hdbc == SQL_NULL_HDBC) return;
    if (m_connected) SQLDisconnect(m_hdbc);
    OdbcEnvironment::FreeConnection(m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_connected = false;
  }

  SQLHDBC Get() const { return m_hdbc; }
  explicit operator bool() const { return m_hdbc != SQL_NULL_HDBC; }

 private:
  SQLHDBC m_hdbc = SQL_NULL_HDBC;
  bool m_connected = false;
};

class StatementHandle {
 public:
  StatementHandle() = default;
  ~StatementHandle() { Release(); }
  StatementHandle(const StatementHandle&) = delete;
  StatementHandle& operator=(const StatementHandle&) = delete;

  // Takes over a handle that SQLAllocHandle has just returned.
  void Adopt(SQLHSTMT hstmt) {
    Release();
    m_hstmt = hstmt;
  }

  // SQLFreeStmt with SQL_DROP: the statement and everything bound to it go.
  void Release() noexcept {
    if (m_hstmt == SQL_NULL_HSTMT) return;
    SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
  }

  SQLHSTMT Get() const { return m_hstmt; }
  explicit operator bool() const { return m_hstmt != SQL_NULL_HSTMT; }

 private:
  SQLHSTMT m_hstmt = SQL_NULL_HSTMT;
};
