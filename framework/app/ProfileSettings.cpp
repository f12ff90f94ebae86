// What is at the settings path is checked before QSettings is given it (ProfileCheck.h), and
// the file is written beside itself and renamed into place (ProfileWrite.h).

#include "framework/app/ProfileSettings.h"

#include "framework/app/ConfigFolder.h"
#include "framework/app/ProfileCheck.h"
#include "framework/app/ProfileWrite.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr std::string_view kRecentSection = "Recent File List";

QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "File1" for the first entry of the recent-file list.
QString RecentEntry(std::size_t index) {
    return QStringLiteral("File%1").arg(index + 1);
}

QString KeyOf(std::string_view section, std::string_view entry) {
    return QtText(section) + QLatin1Char('/') + QtText(entry);
}

QString QtName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// A value's bytes: a string as UTF-8, a byte array as it is; nothing for any other value (a
// list, or a QSettings variant of another type).
std::optional<std::string> BytesOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
    if (value.typeId() == QMetaType::QString) return value.toString().toUtf8().toStdString();
    return std::nullopt;
}

// Bytes as QSettings is to store them: text as a string, anything else as a byte array, which
// QSettings writes as "@ByteArray(...)" and reads back byte for byte.
QVariant StoredValue(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString text = QString::fromUtf8(raw);
    if (text.toUtf8() == raw) return text;
    return raw;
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
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The recent-file list as it is to be stored: entry name to bytes, the empty places left out.
std::map<QString, std::string> StoredList(const StdProfile& profile) {
    std::map<QString, std::string> list;
    for (std::size_t i = 0; i < profile.recentFiles.size(); ++i) {
        if (!profile.recentFiles[i].empty()) list[RecentEntry(i)] = profile.recentFiles[i];
    }
    return list;
}

// Whether storing the profile would change what the settings hold.
bool Differs(QSettings& settings, const StdProfile& profile) {
    const std::map<QString, std::string> wanted = StoredList(profile);
    settings.beginGroup(QtText(kRecentSection));
    const QStringList keys = settings.allKeys();
    bool same = static_cast<std::size_t>(keys.size()) == wanted.size();
    for (const QString& key : keys) {
        const auto it = wanted.find(key);
        same = same && it != wanted.end() && BytesOf(settings.value(key)) == it->second;
    }
    settings.endGroup();
    return !same;
}

void Store(QSettings& settings, const StdProfile& profile) {
    settings.remove(QtText(kRecentSection));
    for (const auto& [entry, name] : StoredList(profile)) {
        settings.setValue(QtText(kRecentSection) + QLatin1Char('/') + entry, StoredValue(name));
    }
}

}  // namespace

struct CProfileSettings::Loaded {
    std::string config;  // the config folder
    std::string path;    // the settings file; empty when there is none
    ProfileRead read;
    std::unique_ptr<QSettings> settings;  // when there is a file to read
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
    if (QFile::encodeName(QtName(loaded.path)).toStdString() != loaded.path) {
        loaded.read.problem = "has a name that is not UTF-8, which QSettings cannot open";
    } else {
        loaded.read = AfxCheckProfile(loaded.path);
    }
    if (loaded.read.use != ProfileUse::ReadWrite) WarnAbout(loaded.path, loaded.read);
    if (loaded.read.use == ProfileUse::None || !loaded.read.exists) return loaded;
    loaded.settings = std::make_unique<QSettings>(QtName(loaded.path), QSettings::IniFormat);
    return loaded;
}

std::optional<std::string> CProfileSettings::Value(std::string_view section,
                                                   std::string_view entry) const {
    const Loaded& loaded = Load();
    if (!loaded.settings) return std::nullopt;
    return BytesOf(loaded.settings->value(KeyOf(section, entry)));
}

int CProfileSettings::GetInt(std::string_view section, std::string_view entry,
                             int defaultValue) const {
    const std::optional<std::string> value = Value(section, entry);
    if (!value) return defaultValue;
    return ParseInt(*value).value_or(defaultValue);
}

std::string CProfileSettings::GetString(std::string_view section, std::string_view entry,
                                        std::string_view defaultValue) const {
    return Value(section, entry).value_or(std::string(defaultValue));
}

StdProfile CProfileSettings::LoadStd(unsigned maxMRU) const {
    StdProfile profile;
    profile.recentFiles.assign(maxMRU, std::string());
    for (unsigned i = 0; i < maxMRU; ++i) {
        profile.recentFiles[i] = GetString(kRecentSection, "File" + std::to_string(i + 1));
    }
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
    // Another program changed the file since it was read: look at it once more, so that only
    // this program's own keys change and a file that must stay as it is stays so.
    struct stat now {};
    const bool exists = ::stat(loaded->path.c_str(), &now) == 0;
    if (exists != loaded->read.exists || (exists && !SameFile(now, loaded->read.info))) {
        m_loaded.reset();
        loaded = &Load();
        if (!writable(*loaded)) return;
    }
    // The file stands for the settings key: it exists after the first run, even when empty.
    if (loaded->settings && !Differs(*loaded->settings, profile)) return;
    // What was read goes before the file is read once more to be written, so that a large
    // file is not held twice; asked for again, the values are read from the file as it is.
    const std::string config = loaded->config;
    const std::string path = loaded->path;
    const std::string lineEnd = loaded->read.lineEnd;
    m_loaded.reset();
    std::string error;
    const auto store = [&profile](QSettings& settings) { Store(settings, profile); };
    if (!AfxMakeConfigSubfolder(config, m_key, &error) ||
        !AfxWriteProfile(path, lineEnd, store, &error)) {
        Warn("settings file '" + path + "' cannot be written: " + error);
    }
}
