// The dialog's integer rule against a plain reference: blanks around, an optional sign,
// decimal digits, a value inside the 32-bit range.

#include "framework/dlg/IntegerText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Parses the same bytes twice, with ParseDialogInteger and with a deliberately plain second
// parser, and aborts when the answers differ in value or in whether there is one. Reference trims
// blanks at both ends first and then takes at most one sign, so "- 5" and "+-5" both fail at the
// digit loop.
std::optional<std::int32_t> Reference(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // 2147483648 may pass here because it is the magnitude of INT32_MIN; the range test after
        // the sign refuses it when positive. Leaving early also keeps a long run of digits from
        // overflowing the 64-bit value.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (ParseDialogInteger(text) != Reference(text)) std::abort();
    return 0;
}
