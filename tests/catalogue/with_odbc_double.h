#pragma once
// Test fixtures over the ODBC stand-in: a fresh script per test, and a check
// that every handle handed out has been freed by the end of it.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/record_set.h"
#include "tests/catalogue/odbc_double.h"

class WithOdbcDouble : public ::testing::Test {
 protected:
  void SetUp() override { odbc_double::Reset(); }
  void TearDown() override { EXPECT_EQ(odbc_double::LiveHandles(), 0) << "ODBC handles left allocated"; }
};

// A record set over table [T] with two output fields and, on request, one
// parameter; it opens its own connection to DSN=Test unless given one.
class TestSet : public RecordSet {
 public:
  explicit TestSet(OdbcConnection* database = nullptr) : RecordSet(database) {}

  std::string A, B, Param;
  bool m_withParam = false;

 protected:
  std::string DefaultConnect() const override { return "ODBC;DSN=Test"; }
  std::string DefaultSQL() const override { return "[T]"; }
  void ExchangeFields(FieldExchange& exchange) override {
    exchange.SetFieldType(FieldExchange::OutputColumn);
    exchange.Text("[A]", A);
    exchange.Text("[B]", B);
    if (m_withParam) {
      exchange.SetFieldType(FieldExchange::InputParam);
      exchange.Text("P", Param);
    }
  }
};
