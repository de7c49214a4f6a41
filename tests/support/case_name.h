#pragma once
// The test name of a parameterised case, from the case's `name` member: every
// byte other than an ASCII letter or digit becomes '_', so a description such
// as "page ' 3'" names the case page___3_. Pass CaseName() as the last argument
// of INSTANTIATE_TEST_SUITE_P.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
  }
};
