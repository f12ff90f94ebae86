// What is at the settings path is checked before QSettings sees it: QSettings blocks on a
// FIFO, writes through a link to a device, and when it writes drops comments and turns bad
// bytes into U+FFFD.

#include "framework/app/ProfileSettings.h"

#include "framework/base/QtText.h"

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
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPages = "PreviewPages";

QString Key(std::string_view section, std::string_view entry) {
    return ToQString(section) + QLatin1Char('/') + ToQString(entry);
}

// "File1" for the first entry of the recent-file list.
QString RecentEntry(std::size_t index) {
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

void CProfileSettings::SetLocation(std::string_view key, std::string_view name) {
    m_key = std::string(key);
    m_name = std::string(name);
}

std::string CProfileSettings::GetPath() const {
    if (m_key.empty() || m_name.empty()) return {};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    return FromQString(config + QLatin1Char('/') + ToQString(m_key) + QLatin1Char('/') +
                       ToQString(m_name) + QStringLiteral(".ini"));
}

namespace {

// What may be done with the file at the settings path.
enum class ProfileUse { ReadWrite, ReadOnly, None };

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
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return {ProfileUse::None, std::strerror(errno)};
    }
    if (::stat(path.c_str(), &info) != 0) {
        return {ProfileUse::None, "is a link to nothing that can be read"};
    }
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
    if (!warned.insert(path).second) return;
    const char* what = check.use == ProfileUse::None
                           ? "the defaults are used and the file is never written"
                           : "it is read but never written";
    std::fprintf(stderr, "warning: settings file '%s' %s; %s\n", path.c_str(),
                 check.problem.c_str(), what);
}

std::unique_ptr<QSettings> OpenProfile(const std::string& path, ProfileUse needed) {
    if (path.empty()) return nullptr;
    const ProfileCheck check = CheckProfile(path);
    if (check.use != ProfileUse::ReadWrite) WarnOnce(path, check);
    if (check.use == ProfileUse::None) return nullptr;
    if (needed == ProfileUse::ReadWrite && check.use != ProfileUse::ReadWrite) return nullptr;
    return std::make_unique<QSettings>(ToQString(path), QSettings::IniFormat);
}

}  // namespace

int CProfileSettings::GetInt(std::string_view section, std::string_view entry,
                             int defaultValue) const {
    const auto settings = OpenProfile(GetPath(), ProfileUse::ReadOnly);
    if (!settings || settings->status() != QSettings::NoError) return defaultValue;
    bool ok = false;
    const int value = settings->value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

std::string CProfileSettings::GetString(std::string_view section, std::string_view entry,
                                        std::string_view defaultValue) const {
    const auto settings = OpenProfile(GetPath(), ProfileUse::ReadOnly);
    if (!settings || settings->status() != QSettings::NoError) return std::string(defaultValue);
    const QVariant value = settings->value(Key(section, entry));
    return value.isValid() ? FromQString(value.toString()) : std::string(defaultValue);
}

StdProfile CProfileSettings::LoadStd(unsigned maxMRU) const {
    StdProfile profile;
    profile.recentFiles.assign(maxMRU, std::string());
    for (unsigned i = 0; i < maxMRU; ++i) {
        profile.recentFiles[i] = GetString(kRecentSection, FromQString(RecentEntry(i)));
    }
    const int pages = GetInt(kSettingsSection, kPreviewPages, 0);
    profile.previewPages = pages > 0 ? static_cast<unsigned>(pages) : 0;
    return profile;
}

void CProfileSettings::SaveStd(const StdProfile& profile) const {
    const std::string path = GetPath();
    if (path.empty()) return;
    QDir().mkpath(QFileInfo(ToQString(path)).absolutePath());
    const auto settings = OpenProfile(path, ProfileUse::ReadWrite);
    // A file that cannot be read or parsed is left as it is rather than overwritten.
    if (!settings || settings->status() != QSettings::NoError) return;
    settings->remove(QString::fromLatin1(kRecentSection));
    for (std::size_t i = 0; i < profile.recentFiles.size(); ++i) {
        if (profile.recentFiles[i].empty()) continue;
        settings->setValue(QString::fromLatin1(kRecentSection) + QLatin1Char('/') + RecentEntry(i),
                           ToQString(profile.recentFiles[i]));
    }
    if (profile.previewPages != 0) {
        settings->setValue(Key(kSettingsSection, kPreviewPages), profile.previewPages);
    }
    settings->sync();
    // The file stands for the settings key: it exists after the first run even when empty.
    if (!QFile::exists(ToQString(path))) {
        QFile file(ToQString(path));
        if (!file.open(QIODevice::WriteOnly)) return;
    }
}
