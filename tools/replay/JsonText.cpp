#include "tools/replay/JsonText.h"

#include <cstdio>

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escaped;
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
