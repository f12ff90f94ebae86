/*
 * Parses a signed decimal integer that must fill the whole text apart from outer blanks, giving
 * nullopt for anything outside the 32-bit range.
 */
#include "framework/dlg/IntegerText.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::optional<std::int32_t> ParseDialogInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    // Accumulate the magnitude in 64 bits; stop as soon as it leaves the 32-bit range.
    constexpr std::int64_t kMaxMagnitude = std::int64_t{INT32_MAX} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so even a very long number cannot overflow the 64-bit
        // magnitude.
        if (magnitude > kMaxMagnitude) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The limit in the loop is 2147483648 to admit -2147483648; without the minus sign that
    // magnitude is one too large.
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}
