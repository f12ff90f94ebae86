/*
 * Chooses the user's config folder and, as a separate step, creates it with one subfolder. The
 * choice works on a snapshot of the environment passed in as a struct, so it can be tried with any
 * values; beyond that it only asks the disk whether the home folder exists. Finding a folder never
 * creates anything, and an empty path is the sign of failure.
 */
#include "framework/app/ConfigFolder.h"

#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool IsFolder(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Quoted(const char* text) {
    return std::string("'") + text + "'";
}

// The home folder, or why there is none to use.
ConfigFolder UsableHome(const char* home) {
    if (home == nullptr) return {{}, "HOME is not set"};
    if (*home == '\0') return {{}, "HOME is empty"};
    if (*home != '/') return {{}, "HOME " + Quoted(home) + " is not an absolute path"};
    if (!IsFolder(home)) return {{}, "HOME " + Quoted(home) + " is not an existing folder"};
    return {home, {}};
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

ConfigEnvironment AfxConfigEnvironment() {
    // The pointers from getenv belong to the environment and may become invalid when it is
    // changed, so the snapshot should be used soon.
    return {std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"),
            QStandardPaths::isTestModeEnabled()};
}

ConfigFolder AfxFindConfigFolder(const ConfigEnvironment& environment) {
    const char* xdg = environment.xdgConfigHome;
    const bool xdgAbsolute = xdg != nullptr && *xdg == '/';
    // An absolute XDG path is taken without checking that it exists. Test mode skips it and goes
    // by HOME.
    if (xdgAbsolute && !environment.testMode) return {WithoutTrailingSlashes(xdg), {}};
    ConfigFolder home = UsableHome(environment.home);
    if (home.path.empty()) {
        if (xdg != nullptr && *xdg != '\0' && !xdgAbsolute) {
            home.problem += " and XDG_CONFIG_HOME " + Quoted(xdg) + " is relative";
        } else if (xdg == nullptr || *xdg == '\0') {
            home.problem += " and XDG_CONFIG_HOME is not set";
        }
        return home;
    }
    const std::string base = WithoutTrailingSlashes(home.path);
    // With HOME as "/", an empty prefix gives "/.config" rather than "//.config".
    const std::string under = base == "/" ? "" : base;
    return {under + (environment.testMode ? "/.qttest/config" : "/.config"), {}};
}

bool AfxMakeConfigSubfolder(const std::string& config, const std::string& sub,
                            std::string* error) {
    // The parent comes first because mkdir makes one level only.
    for (const std::string& folder : {config, config + "/" + sub}) {
        if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(folder))) continue;
        // A plain file in the way leaves EEXIST, which would read "File exists"; ENOTDIR tells the
        // user the real obstacle.
        if (error) *error = folder + ": " + std::strerror(errno == EEXIST ? ENOTDIR : errno);
        return false;
    }
    return true;
}
