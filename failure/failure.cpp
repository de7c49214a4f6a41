/*
 * Stores the description folded to one log line by OneLogLine.
 */
#include "failure/failure.h"

#include <utility>

#include "failure/log_line.h"

Failure::Failure(std::string description) : m_description(OneLogLine(std::move(description))) {}
