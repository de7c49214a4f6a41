#pragma once
// The walk over a record set's declared fields. A record-set class lists, in
// ExchangeFields, first its output fields (result column k fills output field
// k, whatever the column is called) and then, after SetFieldType(InputParam),
// its parameters (parameter k feeds the k-th "?" marker). Every field is a
// text of at most 255 bytes, exchanged with ODBC as SQL_C_CHAR / SQL_VARCHAR.
// The record set runs the same list for each of its operations below.
#include <sql.h>

#include <array>
#include <string>
#include <vector>

// The bytes of one bound text: 255 characters and a terminating zero.
using TextBuffer = std::array<char, 256>;

class FieldExchange {
 public:
  enum FieldType { OutputColumn, InputParam };

  void SetFieldType(FieldType type) { m_fieldType = type; }
  // One field: its SQL name (an output field's as it is to appear in the
  // statement, square brackets included) and the member holding its text.
  void Text(const char* sqlName, std::string& member);

 private:
  friend class RecordSet;

  enum Operation {
    CollectNames,     // output names into `names`, parameters counted
    BindParameters,   // copy each parameter into its buffer and bind it
    CopyParameters,   // copy each parameter into its (already bound) buffer
    BindColumns,      // bind output field k to column k, for the first `columns` fields
    FixUpFields,      // copy the fetched row into the members
  };

  struct Buffers {
    std::vector<TextBuffer>& fieldTexts;
    std::vector<SQLLEN>& fieldLengths;
    std::vector<TextBuffer>& paramTexts;
    std::vector<SQLLEN>& paramLengths;
  };

  FieldExchange(Operation operation, SQLHDBC hdbc, SQLHSTMT hstmt, Buffers buffers)
      : m_operation(operation), m_hdbc(hdbc), m_hstmt(hstmt), m_buffers(buffers) {}

  void CopyParameter(const std::string& member, std::size_t index);

  Operation m_operation;
  SQLHDBC m_hdbc;
  SQLHSTMT m_hstmt;
  Buffers m_buffers;
  FieldType m_fieldType = OutputColumn;
  std::size_t m_nextField = 0;  // output fields seen so far
  std::size_t m_nextParam = 0;  // parameters seen so far
  std::vector<std::string> m_names;  // CollectNames: the output fields' SQL names
  std::size_t m_columnsToBind = 0;   // BindColumns: the result's column count
};
