/*
 * Reads option syntax in which a value follows an equals sign or is the next argument. IsOption
 * accepts both spellings and must hold before TakeValue, which cuts out the value and moves the
 * caller's index. FindInfoRequest scans the arguments for help or version, and Quote shortens user
 * text for messages.
 */
#include "tools/OptionSyntax.h"

#include <array>

namespace {

constexpr std::size_t kQuotedCharacters = 40;

constexpr std::array<std::string_view, 4> kValueOptions = {"--render", "--mode", "--jobs",
                                                           "--goal"};

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the first `characters` UTF-8 characters of text.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Stops at the first byte of the next character, so none is split: for a two-byte
        // character followed by x, one character gives 2.
        if (seen++ == characters) break;
    }
    return i;
}

}  // namespace

bool IsOption(std::string_view arg, std::string_view name) {
    // The equals sign is required, so "--jobsx" is not taken for "--jobs".
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                           arg[name.size()] == '=');
}

std::optional<std::string> TakeValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view name, std::string_view& value) {
    const std::string_view arg = args[i];
    if (arg != name) {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        value = {};
    }
    // "--jobs=" and a final "--jobs" both end here.
    if (value.empty()) return "option '" + std::string(name) + "' needs a value";
    return std::nullopt;
}

bool TakesValue(std::string_view arg) {
    for (std::string_view name : kValueOptions) {
        if (arg == name) return true;
    }
    return false;
}

InfoRequest FindInfoRequest(std::span<const std::string_view> args) {
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        // Help returns at once and so wins over an earlier --version.
        if (arg == "--help" || arg == "-h") return InfoRequest::Help;
        if (arg == "--version") version = true;
        // Steps over the value, so in "--goal --help" the second word asks for nothing.
        if (TakesValue(arg)) ++i;
    }
    return version ? InfoRequest::Version : InfoRequest::None;
}

std::string Shorten(std::string_view text) {
    const std::size_t kept = PrefixBytes(text, kQuotedCharacters);
    std::string shortened(text.substr(0, kept));
    if (kept < text.size()) shortened += "…";
    return shortened;
}

std::string Quote(std::string_view text) {
    return "'" + Shorten(text) + "'";
}
