#pragma once
// Typed access to the decoded form fields. Names compare byte for byte; the
// single-value accessors read the first entry with the name. Every accessor
// reports a FormResult and never throws; FormNoMemory means memory ran out.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gateway/form_result.h"

// `size` is the size of the caller's text buffer, terminating zero counted:
// `out` receives at most size - 1 bytes. size must be at least 1.
// FormText turns each run of carriage returns and line feeds into as many line
// feeds as the larger of the two counts; FormTextSingleLine removes the runs.
FormResult FormText(std::string_view name, std::string& out, std::size_t size);
FormResult FormTextSingleLine(std::string_view name, std::string& out, std::size_t size);

// Every value of the field in list order, line breaks as FormText. `out` is
// empty when the field is absent (FormNotFound) or memory ran out.
FormResult FormTextAll(std::string_view name, std::vector<std::string>& out);

// The buffer size that holds the first value whole: its length + 1, or 1 when
// the field is absent (FormNotFound).
FormResult FormTextSize(std::string_view name, std::size_t& size);

// Numeric accessors always leave a number in `value`: the value read, the
// bound it passed, or the default. The value must begin (after spaces, tabs,
// carriage returns and line feeds) with a digit or a sign (or, for doubles, a
// decimal point); anything after the number is ignored.
FormResult FormInteger(std::string_view name, std::int32_t& value, std::int32_t defaultValue);
FormResult FormIntegerBounded(std::string_view name, std::int32_t& value, std::int32_t minimum,
                              std::int32_t maximum, std::int32_t defaultValue);
FormResult FormDouble(std::string_view name, double& value, double defaultValue);
FormResult FormDoubleBounded(std::string_view name, double& value, double minimum, double maximum,
                             double defaultValue);

// Position of the first value among `choices` (whole texts, byte for byte);
// the default when the field is absent or no choice equals it.
FormResult FormChoice(std::string_view name, std::span<const std::string_view> choices, std::int32_t& index,
                      std::int32_t defaultIndex);
FormResult FormRadio(std::string_view name, std::span<const std::string_view> choices, std::int32_t& index,
                     std::int32_t defaultIndex);

// `flags` becomes one 0/1 flag per choice: does it equal one of the field's
// values. `invalidCount` counts the values equal to no choice. FormOk when at
// least one value matched a choice, otherwise FormNotFound.
FormResult FormChoices(std::string_view name, std::span<const std::string_view> choices, std::vector<int>& flags,
                       std::int32_t& invalidCount);
FormResult FormCheckboxes(std::string_view name, std::span<const std::string_view> choices,
                          std::vector<int>& flags, std::int32_t& invalidCount);

// FormOk when the field is present, whatever its value; otherwise FormNotFound.
FormResult FormCheckbox(std::string_view name);

// The first byte of `text` that is not a space, line feed, carriage return or
// tab; '\0' when there is none.
char FirstNonSpace(std::string_view text);
