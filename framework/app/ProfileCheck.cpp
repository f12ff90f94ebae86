#include "framework/app/ProfileCheck.h"

#include <QByteArrayView>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || IsLineEnd(c);
}

// The number of the line pos is on, from 1; CR LF ends one line.
int LineNumber(std::string_view text, std::size_t pos) {
    int number = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++number;
        }
    }
    return number;
}

// One line as QSettings reads it, from `pos` (its first byte that is not blank).
struct LogicalLine {
    std::size_t end = 0;     // where the next one starts looking
    std::size_t equals = std::string_view::npos;  // the first '=' outside quotes
    bool comment = false;    // a ';' outside quotes, at `end`
    bool atOrEscape = false;  // an '@' or a backslash after `equals`: all a data stream needs
};

LogicalLine ScanLine(std::string_view text, std::size_t pos) {
    LogicalLine line;
    bool inQuotes = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsLineEnd(c) && !inQuotes) break;
        if (c == ';' && !inQuotes) {
            line.comment = true;
            break;
        }
        ++pos;
        if (c == '"') inQuotes = !inQuotes;
        if (c == '=' && !inQuotes && line.equals == std::string_view::npos) line.equals = pos - 1;
        if ((c == '@' || c == '\\') && line.equals != std::string_view::npos) {
            line.atOrEscape = true;
        }
        if (c != '\\' || pos >= text.size()) continue;
        // A backslash takes the next byte with it; before a line end, the pair of CR and LF.
        const char next = text[pos++];
        if (IsLineEnd(next) && pos < text.size() && IsLineEnd(text[pos]) && text[pos] != next) {
            ++pos;
        }
    }
    line.end = pos;
    return line;
}

// Whether a key name ends in a slash, as it is or escaped: QSettings writes such a key with a
// backslash before the '=', which then reads as part of the key, and the line is lost.
bool EndsInSlash(std::string_view key) {
    while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
    const auto endsWith = [key](std::string_view tail) {
        return key.size() >= tail.size() &&
               std::equal(tail.rbegin(), tail.rend(), key.rbegin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    return endsWith("/") || endsWith("%2f") || endsWith("%u002f");
}

// Whether a line that starts with '[' is a section name and nothing more.
bool IsWholeSection(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line.find(']') == line.size() - 1;
}

bool ReadAll(int fd, std::string& bytes, std::size_t sizeHint) {
    bytes.clear();
    bytes.reserve(sizeHint + 1);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

ProfileRead Refused(std::string problem) {
    ProfileRead read;
    read.use = ProfileUse::None;
    read.problem = std::move(problem);
    return read;
}

// Why the name cannot even be looked at, in words that follow the file's name.
std::string LookProblem(int error) {
    if (error == ENOTDIR) return "lies under a name that is not a folder";
    return std::string("cannot be read: ") + std::strerror(error);
}

int DigitValue(char c, int base) {
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    return value < base ? value : -1;
}

// The digits of base `base` from `pos` on, as QSettings reads an escape: one UTF-16 unit,
// higher digits pushing the first ones out.
unsigned EscapedUnit(std::string_view text, std::size_t& pos, unsigned unit, int base) {
    for (int digit = 0; pos < text.size() && (digit = DigitValue(text[pos], base)) >= 0; ++pos) {
        unit = (unit * static_cast<unsigned>(base) + static_cast<unsigned>(digit)) & 0xFFFFu;
    }
    return unit;
}

// The elements of a value as QSettings takes it apart before it looks at each: its escapes
// read (the letters, \x and hex digits, octal digits; a backslash before a line end and
// before any other byte dropped), its quotes taken out, and split at each comma outside them,
// the blanks at an element's start and after a closing quote passed over. A unit outside
// ASCII stands as one byte that no ASCII text holds; bytes of UTF-8 stay as they are.
std::vector<std::string> ValueElements(std::string_view value) {
    static constexpr std::pair<char, char> kLetters[] = {
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
        {'v', '\v'}, {'"', '"'},   {'?', '?'},   {'\'', '\''}, {'\\', '\\'}};
    std::vector<std::string> elements(1);
    bool quoted = false;
    bool skipBlanks = true;
    const auto append = [&elements](unsigned unit) {
        elements.back() += unit < 0x80 ? static_cast<char>(unit) : '\x80';
    };
    for (std::size_t pos = 0; pos < value.size();) {
        const char c = value[pos++];
        if (skipBlanks && !quoted && (c == ' ' || c == '\t')) continue;
        skipBlanks = false;
        if (c == '"') {
            quoted = !quoted;
            skipBlanks = !quoted;
        } else if (c == ',' && !quoted) {
            elements.emplace_back();
            skipBlanks = true;
        } else if (c != '\\') {
            elements.back() += c;
        } else if (pos < value.size()) {
            const char escaped = value[pos++];
            const auto letter = std::find_if(std::begin(kLetters), std::end(kLetters),
                                             [escaped](auto pair) { return pair.first == escaped; });
            if (letter != std::end(kLetters)) {
                elements.back() += letter->second;
            } else if (escaped == 'x' && pos < value.size() && DigitValue(value[pos], 16) >= 0) {
                append(EscapedUnit(value, pos, 0, 16));
            } else if (DigitValue(escaped, 8) >= 0) {
                append(EscapedUnit(value, pos, static_cast<unsigned>(DigitValue(escaped, 8)), 8));
            } else if (IsLineEnd(escaped) && pos < value.size() && IsLineEnd(value[pos]) &&
                       value[pos] != escaped) {
                ++pos;
            }
        }
    }
    return elements;
}

// Whether QSettings hands the value, or an element of it, to QDataStream.
bool IsStreamed(std::string_view value) {
    for (const std::string& element : ValueElements(value)) {
        if (element.starts_with("@Variant(") || element.starts_with("@DateTime(")) return true;
    }
    return false;
}

void CheckContents(ProfileRead& read, std::string_view bytes) {
    read.lineEnd = AfxLineEndOf(bytes);
    const SettingsTextFindings found = AfxLookAtSettingsText(bytes);
    if (found.firstStreamed) {
        read.use = ProfileUse::None;
        read.problem = "holds a value QSettings would read as a Qt data stream (line " +
                       std::to_string(found.firstStreamed) +
                       ": @Variant or @DateTime), which this program never writes";
    } else if (!QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8() ||
               bytes.find('\0') != std::string_view::npos) {
        read.use = ProfileUse::ReadOnly;
        read.problem = "is not UTF-8 text";
    } else if (found.firstLost) {
        read.use = ProfileUse::ReadOnly;
        read.problem = "has a line that would be lost when it is written (line " +
                       std::to_string(found.firstLost) +
                       ": a comment, or neither [section] nor key=value)";
    }
}

}  // namespace

std::string AfxLineEndOf(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n') return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

SettingsTextFindings AfxLookAtSettingsText(std::string_view text) {
    SettingsTextFindings found;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (std::size_t pos = 0; pos < text.size() && (!found.firstLost || !found.firstStreamed);) {
        if (IsBlank(text[pos])) {
            ++pos;
            continue;
        }
        const LogicalLine line = ScanLine(text, pos);
        const bool section = text[pos] == '[';
        const bool key = !section && line.equals != std::string_view::npos;
        if (!found.firstLost) {
            const bool kept = section ? IsWholeSection(text.substr(pos, line.end - pos))
                                      : key && !EndsInSlash(text.substr(pos, line.equals - pos));
            if (!kept) found.firstLost = LineNumber(text, pos);
            else if (line.comment) found.firstLost = LineNumber(text, line.end);
        }
        if (!found.firstStreamed && key && line.atOrEscape &&
            IsStreamed(text.substr(line.equals + 1, line.end - line.equals - 1))) {
            found.firstStreamed = LineNumber(text, pos);
        }
        pos = line.end;
        // A comment runs to the end of its line.
        while (line.comment && pos < text.size() && !IsLineEnd(text[pos])) ++pos;
    }
    return found;
}

ProfileRead AfxCheckProfile(const std::string& path) {
    ProfileRead read;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return read;
        return Refused(LookProblem(errno));
    }
    if (::stat(path.c_str(), &info) != 0) {
        return Refused("is a link to nothing that can be read");
    }
    if (!S_ISREG(info.st_mode)) return Refused("is not a regular file");
    // Not blocking, in case a FIFO took the file's place since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Refused(std::string("cannot be read: ") + std::strerror(errno));
    std::string bytes;
    bool ok = ::fstat(fd, &read.info) == 0 && S_ISREG(read.info.st_mode);
    const int error = ok ? 0 : EINVAL;
    ok = ok && ReadAll(fd, bytes, static_cast<std::size_t>(read.info.st_size));
    const std::string reason = ok ? "" : std::strerror(error ? error : errno);
    ::close(fd);
    if (!ok) return Refused("cannot be read: " + reason);
    read.exists = true;
    CheckContents(read, bytes);
    return read;
}
