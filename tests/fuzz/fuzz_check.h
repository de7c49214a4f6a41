#pragma once
#include <cstdio>
#include <cstdlib>

// An invariant that does not hold is a finding: report it and crash.
#define Require(condition)                                                 \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                        \
    }                                                                      \
  } while (false)
