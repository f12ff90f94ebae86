/*
 * Reduces a command label to plain words by peeling marks off its right end, then removing the
 * ampersands left inside. The early steps only narrow a view of the caller's text; the last one
 * builds the new string.
 */
#include "framework/access/AccessibleText.h"

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Drops the mnemonic group at the end: "(&N)" with one character after the "&".
std::string_view WithoutMnemonicGroup(std::string_view text) {
    // Counts bytes, so a letter of several UTF-8 bytes between "&" and ")" does not match.
    if (text.size() >= 4 && text.back() == ')' && text[text.size() - 4] == '(' &&
        text[text.size() - 3] == '&') {
        return TrimRight(text.substr(0, text.size() - 4));
    }
    return text;
}

std::string WithoutAmpersands(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            // "A && &B" becomes "A & B"; a lone "&" at the end is dropped.
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string CleanCommandText(std::string_view text) {
    // The order matters: "Open(&O)...\tCtrl+O" loses the key label, then the dots, and only then
    // does "(&O)" stand at the end to be removed.
    text = TrimRight(text.substr(0, text.find('\t')));
    for (const std::string_view dots : {std::string_view("..."), std::string_view("…")}) {
        if (EndsWith(text, dots)) text = TrimRight(text.substr(0, text.size() - dots.size()));
    }
    return WithoutAmpersands(WithoutMnemonicGroup(text));
}
