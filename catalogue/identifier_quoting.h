#pragma once
// Square brackets around names in a statement become the driver's identifier
// quote character. Outside 'literals' "[" and "]" become `quote` and the
// doubled "[[" and "]]" stand for one bracket; inside a literal every character
// stays; "''" is copied as it is and neither opens nor closes a literal.
#include <string>
#include <string_view>

std::string ReplaceBrackets(std::string_view statement, char quote);
