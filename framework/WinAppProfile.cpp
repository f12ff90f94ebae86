// The profile settings of CWinApp: an INI file under the user's XDG config folder. A missing,
// unreadable or malformed file gives the defaults; nothing here stops the program. What is at
// the path is checked before QSettings sees it: QSettings blocks on a FIFO, writes through a
// link to a device, and when it writes drops comments and turns bad bytes into U+FFFD.

#include "framework/WinApp.h"

#include "framework/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

namespace {

constexpr const char* kRecentSection = "Recent File List";
// The number counts from 1, so the first slot is File1.
constexpr const char* kRecentEntry = "File%1";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPages = "PreviewPages";

// QSettings takes the part before the slash as the INI section.
QString Key(std::string_view section, std::string_view entry) {
    return ToQString(section) + QLatin1Char('/') + ToQString(entry);
}

}  // namespace

// An empty result means that settings are off: OpenProfile then gives null, reads give their
// defaults and writes give false. Otherwise a key K and a profile P give K/P.ini under the config
// folder.
std::string CWinApp::GetProfilePath() const {
    if (m_pszRegistryKey.empty() || m_pszProfileName.empty()) return {};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    return FromQString(config + QLatin1Char('/') + ToQString(m_pszRegistryKey) +
                       QLatin1Char('/') + ToQString(m_pszProfileName) + QStringLiteral(".ini"));
}

void CWinApp::SetRegistryKey(std::string_view key) {
    m_pszRegistryKey = std::string(key);
    // The name is copied now, so the application name must be set before this call; a later change
    // does not move the file.
    m_pszProfileName = m_pszAppName;
}

namespace {

// What may be done with the file at the settings path.
enum class ProfileUse { ReadWrite, ReadOnly, None };

// The defaults describe a file that may be both read and written, which is what an empty result
// means in the checks below.
struct ProfileCheck {
    ProfileUse use = ProfileUse::ReadWrite;
    std::string problem;  // why it is not ReadWrite
};

bool IsBlank(QByteArrayView line) {
    return line.trimmed().isEmpty();
}

// A line QSettings keeps when it rewrites the file: a [section] or a key=value.
bool IsKeptLine(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    // A line opening with a bracket must also close with one: [A] is kept, [A is not, even if it
    // holds an equals sign.
    if (trimmed.startsWith('[')) return trimmed.endsWith(']');
    return trimmed.contains('=') && !trimmed.startsWith(';') && !trimmed.startsWith('#');
}

ProfileCheck CheckContents(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        return {ProfileUse::None, "is not UTF-8 text"};
    }
    int number = 0;
    // A carriage return before the line break is trimmed with the other blanks, so Windows line
    // ends pass.
    for (const QByteArrayView line : bytes.split('\n')) {
        ++number;
        if (IsBlank(line) || IsKeptLine(line)) continue;
        return {ProfileUse::ReadOnly,
                "has a line that would be lost when it is written (line " +
                    std::to_string(number) + ": a comment, or neither [section] nor key=value)"};
    }
    return {};
}

ProfileCheck CheckProfile(const std::string& path) {
    struct stat info {};
    // lstat looks at the name itself, so a dangling link is seen here and then fails in stat,
    // instead of passing for a missing file.
    if (::lstat(path.c_str(), &info) != 0) {
        // A missing file counts as writable, so that the first save can create it.
        if (errno == ENOENT) return {};
        return {ProfileUse::None, std::strerror(errno)};
    }
    if (::stat(path.c_str(), &info) != 0) {
        return {ProfileUse::None, "is a link to nothing that can be read"};
    }
    // Tested before the file is opened, because opening a FIFO would block. stat has followed
    // links, so a link to a regular file passes.
    if (!S_ISREG(info.st_mode)) return {ProfileUse::None, "is not a regular file"};
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {ProfileUse::None, "cannot be read: " + FromQString(file.errorString())};
    }
    return CheckContents(file.readAll());
}

// Says once per path, on standard error, why the file is left as it is.
void WarnOnce(const std::string& path, const ProfileCheck& check) {
    static std::set<std::string> warned;
    // insert reports false for a path already in the set; each read or write checks the file anew
    // and would otherwise repeat the warning.
    if (!warned.insert(path).second) return;
    const char* what = check.use == ProfileUse::None
                           ? "the defaults are used and the file is never written"
                           : "it is read but never written";
    std::fprintf(stderr, "warning: settings file '%s' %s; %s\n", path.c_str(),
                 check.problem.c_str(), what);
}

// Gives null when the file allows less than the caller needs. A file with comments can be opened
// for ReadOnly but not for ReadWrite. The warning comes in either case.
std::unique_ptr<QSettings> OpenProfile(const std::string& path, ProfileUse needed) {
    if (path.empty()) return nullptr;
    const ProfileCheck check = CheckProfile(path);
    if (check.use != ProfileUse::ReadWrite) WarnOnce(path, check);
    if (check.use == ProfileUse::None) return nullptr;
    if (needed == ProfileUse::ReadWrite && check.use != ProfileUse::ReadWrite) return nullptr;
    return std::make_unique<QSettings>(ToQString(path), QSettings::IniFormat);
}

}  // namespace

int CWinApp::GetProfileInt(std::string_view section, std::string_view entry,
                           int defaultValue) const {
    const auto settings = OpenProfile(GetProfilePath(), ProfileUse::ReadOnly);
    // QSettings parses the file when it is created, so a malformed one shows in the status here.
    if (!settings || settings->status() != QSettings::NoError) return defaultValue;
    bool ok = false;
    const int value = settings->value(Key(section, entry)).toInt(&ok);
    // A missing entry and one that is not a number both fail the conversion and give the default.
    return ok ? value : defaultValue;
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    const auto settings = OpenProfile(GetProfilePath(), ProfileUse::ReadOnly);
    if (!settings || settings->status() != QSettings::NoError) return std::string(defaultValue);
    const QVariant value = settings->value(Key(section, entry));
    // Only a missing entry gives the default; an entry that is present but empty gives an empty
    // string.
    return value.isValid() ? FromQString(value.toString()) : std::string(defaultValue);
}

bool CWinApp::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    const auto settings = OpenProfile(GetProfilePath(), ProfileUse::ReadWrite);
    if (!settings || settings->status() != QSettings::NoError) return false;
    settings->setValue(Key(section, entry), value);
    // setValue only changes memory. sync writes the file now, so that the status after it tells
    // whether the write worked.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool CWinApp::WriteProfileString(std::string_view section, std::string_view entry,
                                 std::string_view value) {
    const auto settings = OpenProfile(GetProfilePath(), ProfileUse::ReadWrite);
    if (!settings || settings->status() != QSettings::NoError) return false;
    settings->setValue(Key(section, entry), ToQString(value));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool CWinApp::DeleteProfileSection(std::string_view section) {
    const auto settings = OpenProfile(GetProfilePath(), ProfileUse::ReadWrite);
    if (!settings || settings->status() != QSettings::NoError) return false;
    // Removing the section's name removes all entries under it.
    settings->remove(ToQString(section));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void CWinApp::LoadStdProfileSettings(unsigned maxMRU) {
    m_maxMRU = maxMRU;
    // The list always has maxMRU slots, blank where nothing is stored; AddToRecentFileList relies
    // on that.
    m_recentFiles.assign(maxMRU, std::string());
    for (unsigned i = 0; i < maxMRU; ++i) {
        const std::string entry = FromQString(QString::fromLatin1(kRecentEntry).arg(i + 1));
        m_recentFiles[i] = GetProfileString(kRecentSection, entry);
    }
    const int pages = GetProfileInt(kSettingsSection, kPreviewPages, 0);
    // A negative stored count becomes 0, which would otherwise turn into a huge unsigned number.
    m_nPreviewPages = pages > 0 ? static_cast<unsigned>(pages) : 0;
}

void CWinApp::SaveStdProfileSettings() {
    const std::string path = GetProfilePath();
    if (path.empty()) return;
    // The folder may not exist on the first run, and the file could not be created without it.
    QDir().mkpath(QFileInfo(ToQString(path)).absolutePath());
    const auto settings = OpenProfile(path, ProfileUse::ReadWrite);
    // A file that cannot be read or parsed is left as it is rather than overwritten.
    if (!settings || settings->status() != QSettings::NoError) return;
    // The old section is cleared first, so entries from a longer earlier list do not survive.
    settings->remove(QString::fromLatin1(kRecentSection));
    for (unsigned i = 0; i < m_recentFiles.size(); ++i) {
        // A blank slot is skipped but keeps its number: a, blank, b is written as File1 and File3.
        if (m_recentFiles[i].empty()) continue;
        settings->setValue(Key(kRecentSection, FromQString(QString::fromLatin1(kRecentEntry)
                                                              .arg(i + 1))),
                           ToQString(m_recentFiles[i]));
    }
    // Zero is not written, as it is also what a missing entry reads as.
    if (m_nPreviewPages != 0) {
        settings->setValue(Key(kSettingsSection, kPreviewPages), m_nPreviewPages);
    }
    settings->sync();
    // The file stands for the settings key: it exists after the first run even when empty.
    if (!QFile::exists(ToQString(path))) {
        // Opening for writing is enough to create the empty file.
        QFile file(ToQString(path));
        if (!file.open(QIODevice::WriteOnly)) return;
    }
}

// Keeps the newest file first, without duplicates and at a fixed length. From a, b, c, adding c
// gives c, a, b, and adding d gives d, a, b.
void CWinApp::AddToRecentFileList(std::string_view pathName) {
    if (m_maxMRU == 0 || pathName.empty()) return;
    // The copy keeps the text alive if the view points into the list, whose elements move below.
    const std::string path(pathName);
    auto it = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
    // A new path pushes out the last slot. The list has one, since LoadStdProfileSettings sizes it
    // to m_maxMRU, which is not zero here.
    if (it == m_recentFiles.end()) it = m_recentFiles.end() - 1;
    m_recentFiles.erase(it);
    m_recentFiles.insert(m_recentFiles.begin(), path);
}
