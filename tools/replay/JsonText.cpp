/*
 * Builds JSON as plain strings from the inside out: JsonString and JsonIntegers give finished
 * values, JsonMember pairs a value with its name, and JsonObject and JsonArray join the pieces.
 */
#include "tools/replay/JsonText.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Enclosed(char open, const std::vector<std::string>& parts, char close) {
    std::string text(1, open);
    for (const std::string& part : parts) {
        // Anything beyond the opening bracket means a part came before, so a comma is due; this
        // needs parts that are not empty.
        if (text.size() > 1) text += ',';
        text += part;
    }
    return text + close;
}

}  // namespace

std::string HexByte(unsigned char byte) {
    return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += "\\u00" + HexByte(static_cast<unsigned char>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string JsonIntegers(std::span<const std::int32_t> values) {
    std::string text = "[";
    for (const std::int32_t value : values) {
        if (text.size() > 1) text += ',';
        text += std::to_string(value);
    }
    return text + ']';
}

std::string JsonMember(std::string_view name, const std::string& value) {
    // Only the name is quoted and escaped here, so a value that is text must have been through
    // JsonString.
    return JsonString(name) + ':' + value;
}

std::string JsonObject(const std::vector<std::string>& members) {
    return Enclosed('{', members, '}');
}

std::string JsonArray(const std::vector<std::string>& values) {
    return Enclosed('[', values, ']');
}
