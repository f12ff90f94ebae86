// What is at the settings path is checked before anything reads it (a FIFO would block, a link
// to a device is no settings file), and the file is read with one open and written with one
// replacement, by its name as bytes.

#include "framework/app/ProfileSettings.h"

#include "framework/app/ConfigFolder.h"
#include "framework/app/IniEscape.h"
#include "framework/app/IniFile.h"
#include "framework/base/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kRecentSection = "Recent File List";
constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kPreviewPages = "PreviewPages";

// "File1" for the first entry of the recent-file list.
std::string RecentEntry(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

// What may be done with the file at the settings path.
enum class ProfileUse { ReadWrite, ReadOnly, None };

struct ProfileRead {
    ProfileUse use = ProfileUse::ReadWrite;
    std::string problem;  // why it is not ReadWrite
    std::string bytes;
    bool exists = false;
    struct stat info {};  // of the file read, to see at exit whether another program changed it
};

std::string_view TrimmedLine(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' ||
                                          c == '\f'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line;
}

ProfileRead Refused(std::string problem) {
    ProfileRead read;
    read.use = ProfileUse::None;
    read.problem = std::move(problem);
    return read;
}

// A line a rewrite keeps as it means: blank, a [section], or a key=value.
bool IsKeptLine(std::string_view line) {
    const std::string_view trimmed = TrimmedLine(line);
    if (trimmed.empty()) return true;
    if (trimmed.front() == '[') return trimmed.back() == ']';
    return trimmed.find('=') != std::string_view::npos && trimmed.front() != ';' &&
           trimmed.front() != '#';
}

void CheckContents(ProfileRead& read) {
    const std::string_view bytes = read.bytes;
    if (!AfxIsUtf8(bytes) || bytes.find('\0') != std::string_view::npos) {
        read.use = ProfileUse::None;
        read.problem = "is not UTF-8 text";
        return;
    }
    int number = 0;
    for (std::size_t pos = 0; pos <= bytes.size();) {
        const std::size_t newline = bytes.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
        ++number;
        if (!IsKeptLine(bytes.substr(pos, end - pos))) {
            read.use = ProfileUse::ReadOnly;
            read.problem = "has a line that would be lost when it is written (line " +
                           std::to_string(number) +
                           ": a comment, or neither [section] nor key=value)";
            return;
        }
        if (newline == std::string_view::npos) break;
        pos = newline + 1;
    }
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

ProfileRead ReadProfile(const std::string& path) {
    ProfileRead read;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return read;
        return Refused(std::strerror(errno));
    }
    if (::stat(path.c_str(), &info) != 0) {
        return Refused("is a link to nothing that can be read");
    }
    if (!S_ISREG(info.st_mode)) return Refused("is not a regular file");
    // Not blocking, in case a FIFO took the file's place since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Refused(std::string("cannot be read: ") + std::strerror(errno));
    bool ok = ::fstat(fd, &read.info) == 0 && S_ISREG(read.info.st_mode);
    const int error = ok ? 0 : EINVAL;
    ok = ok && ReadAll(fd, read.bytes, static_cast<std::size_t>(read.info.st_size));
    const std::string reason = ok ? "" : std::strerror(error ? error : errno);
    ::close(fd);
    if (!ok) return Refused("cannot be read: " + reason);
    read.exists = true;
    CheckContents(read);
    return read;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

void Warn(const std::string& line) {
    std::fprintf(stderr, "warning: %s\n", line.c_str());
    std::fflush(stderr);
}

void WarnAbout(const std::string& path, const ProfileRead& read) {
    const char* what = read.use == ProfileUse::None
                           ? "the defaults are used and the file is never written"
                           : "it is read but never written";
    Warn("settings file '" + path + "' " + read.problem + "; " + what);
}

// The settings file of `key` and `name` in the config folder.
std::string SettingsPath(const std::string& config, const std::string& key,
                         const std::string& name) {
    return config + "/" + key + "/" + name + ".ini";
}

std::optional<int> ParseInt(std::string_view text) {
    text = TrimmedLine(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

struct CProfileSettings::Loaded {
    std::string config;  // the config folder
    std::string path;    // the settings file; empty when there is none
    ProfileRead read;
    CIniFile ini;
};

CProfileSettings::CProfileSettings() = default;
CProfileSettings::~CProfileSettings() = default;

void CProfileSettings::SetLocation(std::string_view key, std::string_view name) {
    m_key = std::string(key);
    m_name = std::string(name);
    m_loaded.reset();
}

std::string CProfileSettings::GetPath() const {
    if (m_key.empty() || m_name.empty()) return {};
    const ConfigFolder config = AfxFindConfigFolder(AfxConfigEnvironment());
    if (config.path.empty()) return {};
    return SettingsPath(config.path, m_key, m_name);
}

CProfileSettings::Loaded& CProfileSettings::Load() const {
    if (m_loaded) return *m_loaded;
    m_loaded = std::make_unique<Loaded>();
    Loaded& loaded = *m_loaded;
    loaded.read.use = ProfileUse::None;
    if (m_key.empty() || m_name.empty()) return loaded;
    const ConfigFolder config = AfxFindConfigFolder(AfxConfigEnvironment());
    if (config.path.empty()) {
        Warn("no settings are read or written: " + config.problem);
        return loaded;
    }
    loaded.config = config.path;
    loaded.path = SettingsPath(config.path, m_key, m_name);
    loaded.read = ReadProfile(loaded.path);
    if (loaded.read.use != ProfileUse::ReadWrite) WarnAbout(loaded.path, loaded.read);
    if (loaded.read.use == ProfileUse::None) return loaded;
    loaded.ini = CIniFile(std::move(loaded.read.bytes), {kRecentSection, kSettingsSection});
    loaded.read.bytes.clear();
    return loaded;
}

int CProfileSettings::GetInt(std::string_view section, std::string_view entry,
                             int defaultValue) const {
    const std::optional<std::string> value = Load().ini.Value(section, entry);
    if (!value) return defaultValue;
    return ParseInt(*value).value_or(defaultValue);
}

std::string CProfileSettings::GetString(std::string_view section, std::string_view entry,
                                        std::string_view defaultValue) const {
    return Load().ini.Value(section, entry).value_or(std::string(defaultValue));
}

StdProfile CProfileSettings::LoadStd(unsigned maxMRU) const {
    StdProfile profile;
    profile.recentFiles.assign(maxMRU, std::string());
    for (unsigned i = 0; i < maxMRU; ++i) {
        profile.recentFiles[i] = GetString(kRecentSection, RecentEntry(i));
    }
    const int pages = GetInt(kSettingsSection, kPreviewPages, 0);
    profile.previewPages = pages > 0 ? static_cast<unsigned>(pages) : 0;
    return profile;
}

void CProfileSettings::SaveStd(const StdProfile& profile) {
    // Without a file to use, or with one that must stay as it is, there is nothing to write
    // (the warning was given when it was read).
    const auto writable = [](const Loaded& l) {
        return !l.path.empty() && l.read.use == ProfileUse::ReadWrite;
    };
    Loaded* loaded = &Load();
    if (!writable(*loaded)) return;
    // Another program changed the file since it was read: take its text once more, so that
    // only this program's own keys change.
    struct stat now {};
    const bool exists = ::stat(loaded->path.c_str(), &now) == 0;
    if (exists != loaded->read.exists || (exists && !SameFile(now, loaded->read.info))) {
        m_loaded.reset();
        loaded = &Load();
        if (!writable(*loaded)) return;
    }
    CIniFile& ini = loaded->ini;
    ini.ClearSection(kRecentSection);
    for (std::size_t i = 0; i < profile.recentFiles.size(); ++i) {
        if (!profile.recentFiles[i].empty()) {
            ini.SetValue(kRecentSection, RecentEntry(i), profile.recentFiles[i]);
        }
    }
    if (profile.previewPages != 0) {
        ini.SetValue(kSettingsSection, kPreviewPages, std::to_string(profile.previewPages));
    }
    // The file stands for the settings key: it exists after the first run, even when empty.
    if (loaded->read.exists && !ini.Changed()) return;
    std::string error;
    if (!AfxMakeConfigSubfolder(loaded->config, m_key, &error)) {
        Warn("settings file '" + loaded->path + "' cannot be written: " + error);
        return;
    }
    const std::vector<std::string_view> pieces = ini.Pieces();
    if (!AfxReplaceFile(loaded->path, pieces, &error)) {
        Warn("settings file '" + loaded->path + "' cannot be written: " + error);
        return;
    }
    ::stat(loaded->path.c_str(), &loaded->read.info);
    loaded->read.exists = true;
}
