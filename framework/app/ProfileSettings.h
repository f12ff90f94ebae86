#pragma once
// The profile settings of an application: an INI file read and written by QSettings, under the
// user's XDG config folder, <config>/<key>/<name>.ini (ConfigFolder.h says how the folder is
// found; without a usable home there are no settings at all).
//
// The file is read once, when the settings are first asked for, and written once, by SaveStd
// at exit, and only when the values it holds change; its other sections and keys are kept.
// A missing, unreadable or malformed file gives the defaults, and nothing here stops the
// program. What is at the path is looked at before QSettings is given it (ProfileCheck.h): a
// name that is not a regular file is never opened, and a file that is not UTF-8 or holds text
// a rewrite would lose (comments) is read but never written; one warning line on standard
// error says why. A rewrite keeps the file's own line ends. Names are bytes throughout: a
// recent-file name that is not UTF-8 is stored as QSettings stores a byte array, so that it
// reads back byte for byte.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings every application keeps: the recent-file list.
struct StdProfile {
    std::vector<std::string> recentFiles;  // most recent first; "" for an empty place
};

class CProfileSettings {
public:
    CProfileSettings();
    ~CProfileSettings();
    CProfileSettings(const CProfileSettings&) = delete;
    CProfileSettings& operator=(const CProfileSettings&) = delete;

    // Where the settings live; an empty key or name means there is no settings file.
    void SetLocation(std::string_view key, std::string_view name);
    // The settings file, or empty when there is none (no location, or no usable config folder).
    std::string GetPath() const;

    // Values as read at start, with the changes SaveStd made.
    int GetInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view entry,
                          std::string_view defaultValue = {}) const;

    // Reads the recent-file list (room for maxMRU entries).
    StdProfile LoadStd(unsigned maxMRU) const;
    // Replaces the recent-file list in the file with the non-empty entries; every other key
    // stays.
    void SaveStd(const StdProfile& profile);

private:
    struct Loaded;
    Loaded& Load() const;
    // The value as bytes; nothing when it is absent or no string.
    std::optional<std::string> Value(std::string_view section, std::string_view entry) const;

    std::string m_key;
    std::string m_name;
    mutable std::unique_ptr<Loaded> m_loaded;
};
