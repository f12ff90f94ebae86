/*
 * Converts INI values and names between plain bytes and their escaped form, working on code points
 * instead of bytes. NextCodePoint decodes the input, a loop in each public function handles one
 * character at a time, and AppendUtf8 encodes the result. IniEscapeValue and IniUnescapeValue are
 * counterparts and use backslash escapes; IniEscapeKey and IniUnescapeKey are counterparts and use
 * percent escapes. No state is kept between calls.
 */
#include "framework/app/IniEscape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// ---- UTF-8 -------------------------------------------------------------------------------

// The code point at text[i], moving i past it; nothing for a byte that starts no valid
// character (then i moves past that one byte).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // i passes the lead byte before any check, so every failure below has consumed exactly one
    // byte and a caller's loop still moves forward.
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything lower is an overlong form. C0 80
    // decodes to 0, which is below 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int k = 0; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    i += static_cast<std::size_t>(length);
    return value;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Plain ASCII goes eight bytes at a time.
        std::uint64_t word = 0;
        if (i + 8 <= text.size()) {
            // Copied because text.data() + i need not be aligned for a 64-bit read.
            std::memcpy(&word, text.data() + i, 8);
            // The mask tests the top bit of all eight bytes at once, so the byte order of the
            // machine does not matter.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (!NextCodePoint(text, i)) return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code points of text; a byte that starts no valid character reads as U+FFFD, as Qt
// decodes it.
std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i).value_or(U'\uFFFD');
    return out;
}

std::string ToUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) AppendUtf8(out, cp);
    return out;
}

// ---- small helpers -----------------------------------------------------------------------

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// digits is a minimum, not a limit: Hex(0xA, 2, true) gives "0A" and Hex(0x123, 2, true) gives
// "123". The do loop makes zero yield at least one digit.
std::string Hex(char32_t value, int digits, bool upper) {
    const char* table = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), table[value & 0xF]);
        value >>= 4;
    } while (value != 0 || static_cast<int>(out.size()) < digits);
    return out;
}

bool StartsWith(std::u32string_view text, std::u32string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The inside of "@Word(...)" when text has that form.
std::optional<std::u32string_view> Wrapped(std::u32string_view text, std::u32string_view word) {
    if (!StartsWith(text, word) || text.size() < word.size() + 1 || text.back() != U')') {
        return std::nullopt;
    }
    // word brings its own opening parenthesis: "@String(ab)" with the word "@String(" leaves 11 -
    // 8 - 1 = 2 characters, "ab".
    return text.substr(word.size(), text.size() - word.size() - 1);
}

}  // namespace

std::string_view IniTrimmed(std::string_view text) {
    // The carriage return is in the set so that the CR of a CR LF pair goes once the line has been
    // cut at its line feed.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool AfxIsUtf8(std::string_view text) {
    return IsUtf8(text);
}

// ---- values and keys as QSettings writes and reads them ----------------------------------

std::string IniEscapeValue(std::string_view value) {
    std::u32string text;
    bool useCodec = true;
    if (IsUtf8(value)) {
        text = CodePoints(value);
        // A leading @ marks a typed value, so text that starts with one gets a second: "@home"
        // becomes "@@home", and IniUnescapeValue takes one off again.
        if (!text.empty() && text.front() == U'@') text.insert(text.begin(), U'@');
    } else {
        // Bytes that are no text: a byte array, one character per byte.
        useCodec = false;
        text = U"@ByteArray(";
        // Without the step through unsigned char, a byte above 0x7F could be sign-extended into a
        // huge code point.
        for (char byte : value) text += static_cast<char32_t>(static_cast<unsigned char>(byte));
        text += U')';
    }
    std::string out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (char32_t ch : text) {
        if (ch == U';' || ch == U',' || ch == U'=') needsQuotes = true;
        // \x and \0 escapes have no fixed length, so a hex digit right after one would be read as
        // part of it and is escaped as well. Byte 1 followed by "b" becomes \x1\x62, not \x1b. The
        // flag stays set, because the digit now ends in a hex escape itself.
        if (escapeNextIfDigit && HexValue(ch) >= 0) {
            out += "\\x" + Hex(ch, 1, false);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
            case 0: out += "\\0"; escapeNextIfDigit = true; break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
            case '"':
            case '\\':
                out += '\\';
                out += static_cast<char>(ch);
                break;
            default:
                // In a byte array, characters from 0x7F up stand for raw bytes and are escaped; in
                // text they stay readable as UTF-8.
                if (ch <= 0x1F || (ch >= 0x7F && !useCodec)) {
                    out += "\\x" + Hex(ch, 1, false);
                    escapeNextIfDigit = true;
                } else {
                    AppendUtf8(out, ch);
                }
        }
    }
    // Unquoted, a comma would split the value into a list, and spaces at the ends would be trimmed
    // on reading. Tabs and carriage returns need no test here, as they are already written as
    // escapes.
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
        out = '"' + out + '"';
    }
    return out;
}

std::optional<std::string> IniUnescapeValue(std::string_view raw) {
    const std::u32string cps = CodePoints(IniTrimmed(raw));
    std::u32string current;
    bool inQuotes = false;
    bool list = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        // A quote is dropped wherever it stands and only changes how commas are read: a"b,c"d
        // gives ab,cd.
        if (c == U'"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (c == U',' && !inQuotes) {
            list = true;
            current.clear();
            continue;
        }
        // A backslash with nothing after it is dropped.
        if (c != U'\\' || i + 1 >= cps.size()) {
            if (c != U'\\') current += c;
            continue;
        }
        const char32_t e = cps[++i];
        switch (e) {
            case U'a': current += U'\a'; break;
            case U'b': current += U'\b'; break;
            case U'f': current += U'\f'; break;
            case U'n': current += U'\n'; break;
            case U'r': current += U'\r'; break;
            case U't': current += U'\t'; break;
            case U'v': current += U'\v'; break;
            case U'x': {
                char32_t value = 0;
                // Takes as many hex digits as follow and keeps the low 16 bits: \x12345 gives
                // 0x2345.
                while (i + 1 < cps.size() && HexValue(cps[i + 1]) >= 0) {
                    value = ((value << 4) | static_cast<char32_t>(HexValue(cps[++i]))) & 0xFFFF;
                }
                current += value;
                break;
            }
            default:
                // An octal run, which also reads back the \0 that IniEscapeValue writes: \101
                // gives 1, then 8, then 65, an "A".
                if (e >= U'0' && e <= U'7') {
                    char32_t value = e - U'0';
                    while (i + 1 < cps.size() && cps[i + 1] >= U'0' && cps[i + 1] <= U'7') {
                        value = ((value << 3) | (cps[++i] - U'0')) & 0xFFFF;
                    }
                    current += value;
                } else {
                    current += e;  // \" \' \? \\ and any other character stand for themselves
                }
        }
    }
    // A comma outside quotes makes a list, which is no string.
    if (list) return std::nullopt;
    const std::u32string_view text = current;
    if (text.empty() || text.front() != U'@') return ToUtf8(text);
    // Tested before the typed forms, so that "@@String(a)" comes back as the text "@String(a)".
    if (StartsWith(text, U"@@")) return ToUtf8(text.substr(1));
    if (const auto bytes = Wrapped(text, U"@ByteArray(")) {
        std::string out;
        // One character gives back one byte; a character above 0xFF fits no byte and becomes a
        // question mark.
        for (char32_t cp : *bytes) out += cp <= 0xFF ? static_cast<char>(cp) : '?';
        return out;
    }
    if (const auto string = Wrapped(text, U"@String(")) return ToUtf8(*string);
    for (std::u32string_view other : {U"@Variant(", U"@DateTime(", U"@Rect(", U"@Size(",
                                      U"@Point("}) {
        if (Wrapped(text, other)) return std::nullopt;
    }
    // Text after a single @ that matches no known form is returned as it stands, with its @.
    return ToUtf8(text);
}

std::string IniEscapeKey(std::string_view name) {
    std::string out;
    for (char32_t ch : CodePoints(name)) {
        // QSettings separates groups with a slash, so a backslash stands for it in the file; a
        // real backslash takes the percent branch below and becomes %5C.
        if (ch == U'/') {
            out += '\\';
        } else if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') ||
                   (ch >= U'0' && ch <= U'9') || ch == U'_' || ch == U'-' || ch == U'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            // The number is the code point, not its UTF-8 bytes: U+00E9 is written %E9, and U+65B0
            // takes the longer form %U65B0.
            out += '%' + Hex(ch, 2, true);
        } else {
            out += "%U" + Hex(ch, 4, true);
        }
    }
    return out;
}

std::string IniUnescapeKey(std::string_view text) {
    // Most names have nothing to undo; a file of many sections has many of them.
    if (text.find_first_of("%\\") == std::string_view::npos && IsUtf8(text)) {
        return std::string(text);
    }
    const std::u32string cps = CodePoints(text);
    std::string out;
    // Reads exactly count hex digits, or gives nothing when the text ends early or another
    // character is among them.
    const auto hexRun = [&](std::size_t from, std::size_t count) -> std::optional<char32_t> {
        if (from + count > cps.size()) return std::nullopt;
        char32_t value = 0;
        for (std::size_t k = from; k < from + count; ++k) {
            const int digit = HexValue(cps[k]);
            if (digit < 0) return std::nullopt;
            value = (value << 4) | static_cast<char32_t>(digit);
        }
        return value;
    };
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t ch = cps[i];
        if (ch == U'\\') {
            out += '/';
        } else if (ch != U'%') {
            AppendUtf8(out, ch);
        } else if (i + 1 < cps.size() && cps[i + 1] == U'U' && hexRun(i + 2, 4)) {
            const char32_t value = *hexRun(i + 2, 4);
            // Four hex digits can name half of a surrogate pair, which UTF-8 cannot hold.
            AppendUtf8(out, value >= 0xD800 && value <= 0xDFFF ? U'\uFFFD' : value);
            // %U and four digits are six characters; the loop's own increment takes the sixth.
            i += 5;
        } else if (const auto value = hexRun(i + 1, 2)) {
            AppendUtf8(out, *value);
            i += 2;
        } else {
            // A percent sign without two hex digits after it stands for itself, so "100%" stays
            // "100%".
            out += '%';
        }
    }
    return out;
}
