// The profile settings of CWinApp: an INI file under the user's XDG config folder. A missing,
// unreadable or malformed file gives the defaults; nothing here stops the program.

#include "framework/WinApp.h"

#include "framework/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kRecentEntry = "File%1";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPages = "PreviewPages";

QString Key(std::string_view section, std::string_view entry) {
    return ToQString(section) + QLatin1Char('/') + ToQString(entry);
}

}  // namespace

std::string CWinApp::GetProfilePath() const {
    if (m_pszRegistryKey.empty() || m_pszProfileName.empty()) return {};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return {};
    return FromQString(config + QLatin1Char('/') + ToQString(m_pszRegistryKey) +
                       QLatin1Char('/') + ToQString(m_pszProfileName) + QStringLiteral(".ini"));
}

void CWinApp::SetRegistryKey(std::string_view key) {
    m_pszRegistryKey = std::string(key);
    m_pszProfileName = m_pszAppName;
}

namespace {

std::unique_ptr<QSettings> OpenProfile(const std::string& path) {
    if (path.empty()) return nullptr;
    return std::make_unique<QSettings>(ToQString(path), QSettings::IniFormat);
}

}  // namespace

int CWinApp::GetProfileInt(std::string_view section, std::string_view entry,
                           int defaultValue) const {
    const auto settings = OpenProfile(GetProfilePath());
    if (!settings || settings->status() != QSettings::NoError) return defaultValue;
    bool ok = false;
    const int value = settings->value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    const auto settings = OpenProfile(GetProfilePath());
    if (!settings || settings->status() != QSettings::NoError) return std::string(defaultValue);
    const QVariant value = settings->value(Key(section, entry));
    return value.isValid() ? FromQString(value.toString()) : std::string(defaultValue);
}

bool CWinApp::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    const auto settings = OpenProfile(GetProfilePath());
    if (!settings || settings->status() != QSettings::NoError) return false;
    settings->setValue(Key(section, entry), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool CWinApp::WriteProfileString(std::string_view section, std::string_view entry,
                                 std::string_view value) {
    const auto settings = OpenProfile(GetProfilePath());
    if (!settings || settings->status() != QSettings::NoError) return false;
    settings->setValue(Key(section, entry), ToQString(value));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool CWinApp::DeleteProfileSection(std::string_view section) {
    const auto settings = OpenProfile(GetProfilePath());
    if (!settings || settings->status() != QSettings::NoError) return false;
    settings->remove(ToQString(section));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void CWinApp::LoadStdProfileSettings(unsigned maxMRU) {
    m_maxMRU = maxMRU;
    m_recentFiles.assign(maxMRU, std::string());
    for (unsigned i = 0; i < maxMRU; ++i) {
        const std::string entry = FromQString(QString::fromLatin1(kRecentEntry).arg(i + 1));
        m_recentFiles[i] = GetProfileString(kRecentSection, entry);
    }
    const int pages = GetProfileInt(kSettingsSection, kPreviewPages, 0);
    m_nPreviewPages = pages > 0 ? static_cast<unsigned>(pages) : 0;
}

void CWinApp::SaveStdProfileSettings() {
    const std::string path = GetProfilePath();
    if (path.empty()) return;
    QDir().mkpath(QFileInfo(ToQString(path)).absolutePath());
    const auto settings = OpenProfile(path);
    // A file that cannot be read or parsed is left as it is rather than overwritten.
    if (settings->status() != QSettings::NoError) return;
    settings->remove(QString::fromLatin1(kRecentSection));
    for (unsigned i = 0; i < m_recentFiles.size(); ++i) {
        if (m_recentFiles[i].empty()) continue;
        settings->setValue(Key(kRecentSection, FromQString(QString::fromLatin1(kRecentEntry)
                                                              .arg(i + 1))),
                           ToQString(m_recentFiles[i]));
    }
    if (m_nPreviewPages != 0) {
        settings->setValue(Key(kSettingsSection, kPreviewPages), m_nPreviewPages);
    }
    settings->sync();
    // The file stands for the settings key: it exists after the first run even when empty.
    if (!QFile::exists(ToQString(path))) {
        QFile file(ToQString(path));
        if (!file.open(QIODevice::WriteOnly)) return;
    }
}

void CWinApp::AddToRecentFileList(std::string_view pathName) {
    if (m_maxMRU == 0 || pathName.empty()) return;
    const std::string path(pathName);
    auto it = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
    if (it == m_recentFiles.end()) it = m_recentFiles.end() - 1;
    m_recentFiles.erase(it);
    m_recentFiles.insert(m_recentFiles.begin(), path);
}
