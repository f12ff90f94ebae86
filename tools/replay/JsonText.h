#pragma once
// Small pieces of JSON text for the data the pages' scripts read. Plain C++: no toolkit.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// A JSON array of the integers: "[1,2,3]".
std::string JsonIntegers(std::span<const std::int32_t> values);

// "name":value, a member for JsonObject; the value is JSON text already.
std::string JsonMember(std::string_view name, const std::string& value);

// {member,...} and [value,...] of JSON texts.
std::string JsonObject(const std::vector<std::string>& members);
std::string JsonArray(const std::vector<std::string>& values);

// Two lower-case hex digits: "0a".
std::string HexByte(unsigned char byte);
