#pragma once
// JSON text through nlohmann::json, with the choices every writer shares: one line, members in
// the order they were added, UTF-8 kept as it is (only quotes, backslashes and control
// characters are escaped), and each byte that is no UTF-8 written as U+FFFD, so that no text
// makes a writer throw. Plain C++: no toolkit.

#include <nlohmann/json_fwd.hpp>

#include <string>

using JsonValue = nlohmann::ordered_json;

std::string JsonText(const JsonValue& value);

// The number rounded to `digits` significant digits as a stream rounds it: 21.9731 at 4 is
// 21.97, and a whole number is an integer (4, not 4.0). Null for a number that is not finite.
JsonValue JsonNumber(double value, int digits);
