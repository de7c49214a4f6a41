#pragma once
#include <optional>

#include "catalogue/database_failure.h"

// The DatabaseFailure that `action` raises, or none.
template <class Action>
std::optional<DatabaseFailure> RaisedFailure(Action action) {
  try {
    action();
  } catch (const DatabaseFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

// The code of the DatabaseFailure that `action` raises, or 0 when it raises none.
template <class Action>
int FailureCode(Action action) {
  const std::optional<DatabaseFailure> failure = RaisedFailure(action);
  return failure ? failure->ErrorCode() : 0;
}
