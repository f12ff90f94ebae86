/*
 * Turns numbers and templates into display text. The three functions are independent, keep no
 * state and return new strings.
 */
#include "tools/replay/PageText.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

std::string FixedText(double value, int decimals) {
    std::ostringstream text;
    // The classic locale keeps the decimal mark a point and leaves out digit grouping, whatever
    // the global locale is.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string SuperscriptText(int number) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = number < 0 ? "⁻" : "";
    // The sign is already in the text, so only the magnitude is split into digits: -12 gives the
    // raised minus, then the digits of 12.
    for (const char digit : std::to_string(number < 0 ? -static_cast<long>(number) : number)) {
        text += kDigits[digit - '0'];
    }
    return text;
}

std::string FilledText(std::string_view text, TextValues values) {
    std::string filled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // An opening brace without a closing one ends the search; the rest, brace included, is
        // copied unchanged after the loop.
        if (close == std::string_view::npos) break;
        filled += text.substr(at, open - at);
        const std::string_view key = text.substr(open, close + 1 - open);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [key](const auto& pair) { return pair.first == key; });
        filled += value != values.end() ? std::string_view(value->second) : key;
        // Scanning resumes behind the closing brace in the source text, not in the result, so
        // braces inside an inserted value are left alone. With {x} as 5, "a {x} b {y" becomes "a 5
        // b {y".
        at = close + 1;
    }
    return filled += text.substr(std::min(at, text.size()));
}
