#pragma once
// Typed access to the decoded form fields. Names compare byte for byte; the
// single-value accessors read the first entry with the name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum FormResult : int {
  FormOk = 0,
  FormTruncated = 1,
  FormBadType = 2,
  FormEmpty = 3,
  FormNotFound = 4,
  FormConstrained = 5,
  FormNoSuchChoice = 6,
  FormNoMemory = 7,
};

// `size` is the size of the caller's text buffer, terminating zero counted:
// `out` receives at most size - 1 bytes. size must be at least 1.
FormResult FormText(std::string_view name, std::string& out, std::size_t size);
FormResult FormTextSingleLine(std::string_view name, std::string& out, std::size_t size);
