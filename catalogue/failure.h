#pragma once
// Base of every failure raised in this program: the catalogue store's
// DatabaseFailure and MemoryFailure, the offers template's FileFailure.
// The process entry catches them, logs Describe() and ends the request.
#include <exception>
#include <string>

class Failure : public std::exception {
 public:
  // One line for the web server's error log: the code and any state lines.
  virtual std::string Describe() const = 0;
  const char* what() const noexcept override { return "Failure"; }
};
