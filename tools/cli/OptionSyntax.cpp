/*
 * Tells options from other arguments, takes their values, reads bounded decimal numbers, and
 * builds the quoted words and lists of the error messages. TakeValue relies on a match by IsOption
 * with the same name, so that check comes first.
 */
#include "tools/cli/OptionSyntax.h"

#include <charconv>

namespace {

constexpr std::size_t kQuotedCharacters = 40;

}  // namespace

bool IsOption(std::string_view arg, std::string_view name) {
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                           arg[name.size()] == '=');
}

std::optional<std::string> TakeValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view name, std::string_view& value) {
    const std::string_view arg = args[i];
    if (arg != name) {
        // A matched argument other than the bare name has '=' right after it, so "--mode=tree" is
        // cut at 6 + 1 = 7 and leaves "tree".
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        value = {};
    }
    if (value.empty()) return "option '" + std::string(name) + "' needs a value";
    return std::nullopt;
}

std::optional<unsigned> ParseWholeNumber(std::string_view text, NumberRange range) {
    unsigned number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    // Without stop != end, "4x" would pass as 4. An overflow shows in ec, and so does a leading
    // sign or space.
    if (ec != std::errc() || stop != end || number < range.least || number > range.most) {
        return std::nullopt;
    }
    return number;
}

std::string Shorten(std::string_view text) {
    // Cut where the next character would start, never inside a UTF-8 character.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The count is compared before it grows, so the start of character 41 makes the cut and a
        // text of exactly 40 stays whole.
        if (starts && characters++ == kQuotedCharacters) {
            return std::string(text.substr(0, i)) + "…";
        }
    }
    return std::string(text);
}

std::string Quote(std::string_view text) {
    return "'" + Shorten(text) + "'";
}

std::string ListOf(const std::vector<std::string>& words, std::string_view last) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) list += i + 1 == words.size() ? std::string(last) : std::string(", ");
        list += words[i];
    }
    return list;
}
