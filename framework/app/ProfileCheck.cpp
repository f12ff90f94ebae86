#include "framework/app/ProfileCheck.h"

#include <QByteArrayView>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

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

void CheckContents(ProfileRead& read, std::string_view bytes) {
    read.lineEnd = AfxLineEndOf(bytes);
    if (!QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8() ||
        bytes.find('\0') != std::string_view::npos) {
        read.use = ProfileUse::ReadOnly;
        read.problem = "is not UTF-8 text";
    } else if (const int line = AfxFirstLostLine(bytes)) {
        read.use = ProfileUse::ReadOnly;
        read.problem = "has a line that would be lost when it is written (line " +
                       std::to_string(line) + ": a comment, or neither [section] nor key=value)";
    }
}

}  // namespace

std::string AfxLineEndOf(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n') return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

int AfxFirstLostLine(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsBlank(text[pos])) {
            ++pos;
            continue;
        }
        const LogicalLine line = ScanLine(text, pos);
        const bool kept =
            text[pos] == '[' ? IsWholeSection(text.substr(pos, line.end - pos))
                             : line.equals != std::string_view::npos &&
                                   !EndsInSlash(text.substr(pos, line.equals - pos));
        if (!kept) return LineNumber(text, pos);
        if (line.comment) return LineNumber(text, line.end);
        pos = line.end;
    }
    return 0;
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
