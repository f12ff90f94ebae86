#pragma once
// The option syntax shared by every mode of ravo-solve: "--name VALUE" and "--name=VALUE" for
// options that take a value, "--" ends the options, and values quoted in error messages are
// cut to a readable length.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether arg is the option: "--name" or "--name=VALUE".
bool IsOption(std::string_view arg, std::string_view name);

// The value of an option that IsOption matched, from "--name=VALUE" or from the next argument
// (moving i past it). An error message when the value is missing or empty.
std::optional<std::string> TakeValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view name, std::string_view& value);

// A whole number from least to most, written in decimal digits only.
struct NumberRange {
    unsigned least;
    unsigned most;
};
std::optional<unsigned> ParseWholeNumber(std::string_view text, NumberRange range);

// The text cut after a readable length with "…" (never inside a UTF-8 character).
std::string Shorten(std::string_view text);

// The shortened text in single quotes, for error messages.
std::string Quote(std::string_view text);

// "a, b or c".
std::string ListOf(const std::vector<std::string>& words, std::string_view last = " or ");
