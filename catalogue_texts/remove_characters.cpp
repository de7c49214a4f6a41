/*
 * Copies the text, dropping every occurrence of a one-character removal; any other removal length
 * copies the text unchanged.
 */
#include "catalogue_texts/remove_characters.h"

std::string RemoveCharacters(std::string_view text, std::string_view removal) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (removal.size() != 1 || c != removal[0]) result += c;
  }
  return result;
}
