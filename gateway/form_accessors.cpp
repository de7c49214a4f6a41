/*
 * Reads named form fields into texts, numbers, choice indexes and flags. Each accessor looks up
 * its entry with FindFirstEntry; the accessors that read many values then loop on FindNextEntry
 * until it gives null. Every body runs under GuardMemory, which turns std::bad_alloc into
 * FormNoMemory, and the outputs are then left empty, zeroed or at their default. Numeric and
 * choice accessors set their output to the default first, so any result but FormOk, or
 * FormConstrained after clamping, leaves the default in place.
 */
#include "gateway/form_accessors.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "gateway/field_text_copy.h"
#include "gateway/form_entry_search.h"
#include "gateway/integer_reading.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Runs an accessor body; running out of memory anywhere in it (copying the
// name sought, growing a text or list) becomes FormNoMemory.
template <typename Body>
FormResult GuardMemory(Body body) {
  // Only std::bad_alloc is caught; any other exception from the body reaches the caller.
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return FormNoMemory;
  }
}

FormResult ReadText(std::string_view name, std::string& out, std::size_t size, bool keepLineBreaks) {
  FormResult result = GuardMemory([&] {
    const FormEntry* entry = FindFirstEntry(name);
    if (!entry) {
      out.clear();
      return FormNotFound;
    }
    return CopyFieldText(*entry, out, size, keepLineBreaks);
  });
  // The allocation may fail midway through CopyFieldText, so the partial copy is cleared and the
  // caller never sees part of a value.
  if (result == FormNoMemory) out.clear();
  return result;
}

// The longest prefix of `text` (after white space as in the integer reading)
// that reads as a decimal floating-point number: optional sign, digits with an
// optional decimal point, optional exponent. 0 when nothing reads as one.
// Hexadecimal forms, "inf" and "nan" are deliberately not numbers here.
double ReadDecimalDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  // The number starts after the white space: "  -12.5e3kg" yields the prefix "-12.5e3" and the
  // result -12500.
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  // Digits on both sides of the point are counted together, so "5.", ".5" and "5.5" read, while a
  // lone "." or "-" gives 0.
  if (digits == 0) return 0.0;
  // The exponent is taken only when a digit follows: "2e5" reads 200000, while "2e" and "2e+" stop
  // before the e and read 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // The prefix holds only the characters above, so strtod reads exactly it
  // (the program never changes the C locale's decimal point).
  const std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

template <typename Number, typename Reader>
FormResult ReadNumber(std::string_view name, Number& value, Number defaultValue, bool pointMayLead, Reader read) {
  // Set before the search, so every result but FormOk, including a failed allocation in the
  // reader, leaves the default.
  value = defaultValue;
  return GuardMemory([&] {
    const FormEntry* entry = FindFirstEntry(name);
    if (!entry) return FormNotFound;
    if (entry->value.empty()) return FormEmpty;
    const char first = FirstNonSpace(entry->value);
    // Only the first non-space character is tested, and the reader handles the rest. A value of
    // only spaces gives '\0' and so FormBadType. A leading point is allowed only for doubles.
    if (!(IsDigit(first) || first == '-' || first == '+' || (pointMayLead && first == '.'))) return FormBadType;
    value = read(entry->value);
    return FormOk;
  });
}

template <typename Number>
FormResult ConstrainNumber(FormResult result, Number& value, Number minimum, Number maximum) {
  // Other results pass through untouched, so the default is never clamped; a value of 150 read
  // with bounds 1 to 100 becomes 100 with FormConstrained.
  if (result != FormOk) return result;
  if (value < minimum) {
    value = minimum;
    return FormConstrained;
  }
  if (value > maximum) {
    value = maximum;
    return FormConstrained;
  }
  return FormOk;
}

// The comparison is exact and case-sensitive, and the first equal choice wins, so with duplicate
// choices the lower index is given.
std::int32_t ChoicePosition(std::string_view value, std::span<const std::string_view> choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == value) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace

FormResult FormText(std::string_view name, std::string& out, std::size_t size) {
  return ReadText(name, out, size, true);
}

FormResult FormTextSingleLine(std::string_view name, std::string& out, std::size_t size) {
  return ReadText(name, out, size, false);
}

FormResult FormTextAll(std::string_view name, std::vector<std::string>& out) {
  out.clear();
  FormResult result = GuardMemory([&] {
    std::size_t count = 0;
    // The first pass only counts, so the vector is reserved once and a missing name returns before
    // anything is copied.
    for (const FormEntry* entry = FindFirstEntry(name); entry; entry = FindNextEntry()) ++count;
    if (count == 0) return FormNotFound;
    out.reserve(count);
    // The copy's result is ignored because a value that fills its buffer exactly reports
    // FormTruncated although nothing was cut.
    for (const FormEntry* entry = FindFirstEntry(name); entry; entry = FindNextEntry()) {
      // A buffer one longer than the value always holds the whole value.
      CopyFieldText(*entry, out.emplace_back(), entry->value.size() + 1, true);
    }
    return FormOk;
  });
  // Swapping with an empty vector releases the capacity as well as any texts copied so far.
  if (result == FormNoMemory) std::vector<std::string>().swap(out);
  return result;
}

FormResult FormTextSize(std::string_view name, std::size_t& size) {
  // A missing name gives 1, the size of a buffer for the empty text; otherwise the size is the
  // value's length plus one.
  size = 1;
  return GuardMemory([&] {
    const FormEntry* entry = FindFirstEntry(name);
    if (!entry) return FormNotFound;
    size = entry->value.size() + 1;
    return FormOk;
  });
}

FormResult FormInteger(std::string_view name, std::int32_t& value, std::int32_t defaultValue) {
  return ReadNumber(name, value, defaultValue, false, ReadInteger);
}

FormResult FormIntegerBounded(std::string_view name, std::int32_t& value, std::int32_t minimum,
                              std::int32_t maximum, std::int32_t defaultValue) {
  return ConstrainNumber(FormInteger(name, value, defaultValue), value, minimum, maximum);
}

FormResult FormDouble(std::string_view name, double& value, double defaultValue) {
  return ReadNumber(name, value, defaultValue, true, ReadDecimalDouble);
}

FormResult FormDoubleBounded(std::string_view name, double& value, double minimum, double maximum,
                             double defaultValue) {
  return ConstrainNumber(FormDouble(name, value, defaultValue), value, minimum, maximum);
}

FormResult FormChoice(std::string_view name, std::span<const std::string_view> choices, std::int32_t& index,
                      std::int32_t defaultIndex) {
  index = defaultIndex;
  return GuardMemory([&] {
    const FormEntry* entry = FindFirstEntry(name);
    if (!entry) return FormNotFound;
    const std::int32_t position = ChoicePosition(entry->value, choices);
    if (position < 0) return FormNoSuchChoice;
    index = position;
    return FormOk;
  });
}

FormResult FormRadio(std::string_view name, std::span<const std::string_view> choices, std::int32_t& index,
                     std::int32_t defaultIndex) {
  return FormChoice(name, choices, index, defaultIndex);
}

FormResult FormChoices(std::string_view name, std::span<const std::string_view> choices, std::vector<int>& flags,
                       std::int32_t& invalidCount) {
  invalidCount = 0;
  FormResult result = GuardMemory([&] {
    flags.assign(choices.size(), 0);
    bool matched = false;
    // Every entry with the name is read: a choice sent twice sets its flag again, and each value
    // matching no choice adds one to invalidCount.
    for (const FormEntry* entry = FindFirstEntry(name); entry; entry = FindNextEntry()) {
      const std::int32_t position = ChoicePosition(entry->value, choices);
      if (position < 0) {
        ++invalidCount;
      } else {
        flags[static_cast<std::size_t>(position)] = 1;
        matched = true;
      }
    }
    // FormNotFound also covers entries that were all invalid; a non-zero invalidCount then tells
    // this case apart from an absent name.
    return matched ? FormOk : FormNotFound;
  });
  if (result == FormNoMemory) {
    // Flags already set are cleared and the count reset, so nothing from a half-read list remains.
    std::fill(flags.begin(), flags.end(), 0);
    invalidCount = 0;
  }
  return result;
}

FormResult FormCheckboxes(std::string_view name, std::span<const std::string_view> choices,
                          std::vector<int>& flags, std::int32_t& invalidCount) {
  return FormChoices(name, choices, flags, invalidCount);
}

FormResult FormCheckbox(std::string_view name) {
  // Only presence counts: an entry whose value is empty or anything else gives FormOk.
  return GuardMemory([&] { return FindFirstEntry(name) ? FormOk : FormNotFound; });
}

// Skips only space, line feed, carriage return and tab; an empty or all-space text gives '\0',
// which ReadNumber rejects as FormBadType.
char FirstNonSpace(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c;
  }
  return '\0';
}
