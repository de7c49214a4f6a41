#include "failure/failure.h"

#include <utility>

Failure::Failure(std::string description) : m_description(std::move(description)) {
  for (char& c : m_description) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  m_description.erase(m_description.find_last_not_of(' ') + 1);
}
