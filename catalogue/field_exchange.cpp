/*
 * Carries out one operation of a record set's walk over its fields. Each call of Text advances
 * either the output-field counter or the parameter counter, and that index picks the buffer and
 * the ODBC column or parameter number (index + 1). Parameters are copied into fixed buffers,
 * either bound afresh or refilled in place. Output fields are named, bound to result columns, or
 * filled from the fetched row.
 */
#include "catalogue/field_exchange.h"

#include <sqlext.h>

#include <cstring>

#include "catalogue/database_failure.h"
#include "catalogue/odbc_call.h"

// A parameter's text goes to the driver up to its first zero byte; one that
// does not fit the 255 characters of the parameter is refused rather than
// sent cut short.
void FieldExchange::CopyParameter(const std::string& member, std::size_t index) {
  // strlen stops at the first zero byte. A 255-character text still fits the 256-byte buffer with
  // its zero, but one of 256 is refused; copying length + 1 brings the zero along.
  const std::size_t length = std::strlen(member.c_str());
  TextBuffer& buffer = m_buffers.paramTexts[index];
  if (length >= buffer.size()) throw DatabaseFailure(DbErrDataTruncated);
  std::memcpy(buffer.data(), member.c_str(), length + 1);
}

void FieldExchange::Text(const char* sqlName, std::string& member) {
  if (m_fieldType == InputParam) {
    const std::size_t index = m_nextParam++;
    switch (m_operation) {
      case BindParameters: {
        CopyParameter(member, index);
        SQLLEN& indicator = m_buffers.paramLengths[index];
        // With SQL_NTS the driver finds the length from the terminating zero, which is why
        // CopyParameters can refill the same buffer without binding again.
        indicator = SQL_NTS;
        TextBuffer& buffer = m_buffers.paramTexts[index];
        const SQLRETURN rc = SQLBindParameter(
            m_hstmt, static_cast<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
            buffer.size() - 1, 0, buffer.data(), static_cast<SQLLEN>(buffer.size()), &indicator);
        CheckCall(rc, OdbcCall::BindingParameter, m_hdbc, m_hstmt);
        break;
      }
      case CopyParameters:
        CopyParameter(member, index);
        break;
      default:
        break;
    }
    return;
  }

  // Output fields are counted under every operation, even those that ignore them, so field k
  // always stays paired with column k.
  const std::size_t index = m_nextField++;
  switch (m_operation) {
    case CollectNames:
      m_names.emplace_back(sqlName);
      break;
    case BindColumns:
      // Fields beyond the result's column count stay unbound, and in FixUpFields they keep their
      // previous text.
      if (index < m_columnsToBind) {
        TextBuffer& buffer = m_buffers.fieldTexts[index];
        const SQLRETURN rc =
            SQLBindCol(m_hstmt, static_cast<SQLUSMALLINT>(index + 1), SQL_C_CHAR, buffer.data(),
                       static_cast<SQLLEN>(buffer.size()), &m_buffers.fieldLengths[index]);
        CheckCall(rc, OdbcCall::OnStatement, m_hdbc, m_hstmt);
      }
      break;
    case FixUpFields:
      if (index < m_columnsToBind) {
        SQLLEN& indicator = m_buffers.fieldLengths[index];
        if (indicator == SQL_NULL_DATA) {
          member.clear();
        } else {
          const TextBuffer& buffer = m_buffers.fieldTexts[index];
          // A NULL column becomes an empty text. strnlen caps the copy at 256 bytes even when the
          // buffer holds no zero.
          member.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
        }
        indicator = static_cast<SQLLEN>(member.size());
      }
      break;
    default:
      break;
  }
}
