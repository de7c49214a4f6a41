#pragma once
// The one ODBC environment of the process (declared ODBC 2, so that diagnostic
// states come in their 2.x names such as S1C00), with the count of connection
// handles allocated on it. It is allocated with the first connection handle and
// freed when a connection object is released while none is left. The handle,
// the count and the connections' record-set lists change only under Lock().
#include <sql.h>

#include <mutex>

namespace OdbcEnvironment {

std::mutex& Lock();

// Allocates the environment when there is none (MemoryFailure when it cannot),
// then a connection handle on it (DatabaseFailure when that fails); counts it.
SQLHDBC AllocateConnection();

// Frees a connection handle from AllocateConnection (result ignored).
void FreeConnection(SQLHDBC hdbc) noexcept;

// Frees the environment when it exists and no connection handle is left.
void ReleaseIfUnused() noexcept;

// The environment handle, or SQL_NULL_HENV when there is none.
SQLHENV Handle() noexcept;

}  // namespace OdbcEnvironment
