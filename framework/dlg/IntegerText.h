#pragma once
// The one integer rule of the dialog data exchange: optional blanks (spaces and tabs) around,
// an optional sign, at least one decimal digit, and a value inside the 32-bit signed range.
// Anything else is no integer: trailing characters after the digits, a value past the 32-bit
// range, an empty box. Such text is refused rather than turned into a value the user did not
// type.

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> ParseDialogInteger(std::string_view text);
