#pragma once
// Base of every failure raised in this program: the catalogue store's
// DatabaseFailure and MemoryFailure, the offers template's FileFailure.
// AnswerFailuresOf (app/failure_answer.cpp) catches them around the search
// handler, logs what() and answers the failure in place of the page.
#include <exception>
#include <string>

class Failure : public std::exception {
 public:
  // The one line the program logs for the failure: its kind, its code and
  // what is known about it.
  const char* what() const noexcept override { return m_description.c_str(); }

 protected:
  // Line feeds and carriage returns in `description` become spaces and
  // trailing spaces are dropped, so that it is one line of the error log.
  explicit Failure(std::string description);

 private:
  std::string m_description;
};
