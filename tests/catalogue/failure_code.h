#pragma once
#include "catalogue/database_failure.h"

// The code of the DatabaseFailure that `action` raises, or 0 when it raises none.
template <class Action>
int FailureCode(Action action) {
  try {
    action();
  } catch (const DatabaseFailure& failure) {
    return failure.m_nErrorCode;
  }
  return 0;
}
