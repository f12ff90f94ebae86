#pragma once
// Small pieces of JSON text for the data the pages' scripts read. Plain C++: no toolkit.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// A JSON array of the integers: "[1,2,3]".
std::string JsonIntegers(std::span<const std::int32_t> values);

// Two lower-case hex digits: "0a".
std::string HexByte(unsigned char byte);
