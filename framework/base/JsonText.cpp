/*
 * Turns JSON values into text, and doubles into JSON numbers by printing them at the wanted
 * precision and reading them back.
 */
#include "framework/base/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

std::string JsonText(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// 1234567 at 4 digits prints as 1.235e+06 and reads back as the integer 1235000.
JsonValue JsonNumber(double value, int digits) {
    if (!std::isfinite(value)) return nullptr;
    std::stringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(digits) << value;
    double rounded = 0;
    text >> rounded;
    // Below 2^53 every whole double is an integer exactly.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 9007199254740992.0) {
        // Negative zero becomes plain 0 here.
        return static_cast<std::int64_t>(rounded);
    }
    return rounded;
}
