#pragma once
// The profile settings of an application: an INI file under the user's XDG config folder,
// <config>/<key>/<name>.ini. A missing, unreadable or malformed file gives the defaults, and
// nothing here stops the program. A file that is not a regular file, is not UTF-8, or holds
// lines a rewrite would lose is never written; one warning line on standard error says why.

#include <string>
#include <string_view>
#include <vector>

// The settings every application keeps: the recent-file list and "PreviewPages".
struct StdProfile {
    std::vector<std::string> recentFiles;  // most recent first; "" for an empty place
    unsigned previewPages = 0;
};

class CProfileSettings {
public:
    // Where the settings live; an empty key or name means there is no settings file.
    void SetLocation(std::string_view key, std::string_view name);
    // The settings file, or empty when there is none.
    std::string GetPath() const;

    int GetInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view entry,
                          std::string_view defaultValue = {}) const;

    // Reads the recent-file list (room for maxMRU entries) and "PreviewPages".
    StdProfile LoadStd(unsigned maxMRU) const;
    // Replaces the recent-file list in the file with the non-empty entries, and writes
    // "PreviewPages" when it is not 0.
    void SaveStd(const StdProfile& profile) const;

private:
    std::string m_key;
    std::string m_name;
};
