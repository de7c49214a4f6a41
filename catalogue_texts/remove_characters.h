#pragma once
#include <string>
#include <string_view>

// `text` without every occurrence of the single character `removal`; when
// `removal` is not exactly one character long, a copy of `text`.
std::string RemoveCharacters(std::string_view text, std::string_view removal);
