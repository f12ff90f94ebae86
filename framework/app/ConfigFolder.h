#pragma once
// The user's XDG config folder, found from the environment as bytes, and made only where it
// belongs. QStandardPaths builds it from HOME as given: unset or empty gives /.config, a
// relative HOME a folder under the current one, and QDir::mkpath then makes whatever is
// missing. Here:
//   - XDG_CONFIG_HOME counts when it is an absolute path (the base-directory rule: a relative
//     one is ignored);
//   - otherwise HOME/.config, when HOME is an absolute path to an existing folder;
//   - otherwise there is no config folder, and `problem` says why in words.
// Qt's test mode (QStandardPaths::setTestModeEnabled) puts it under HOME/.qttest/config, as
// Qt does, so tests never touch the user's own settings.

#include <string>

struct ConfigFolder {
    std::string path;     // empty when there is none
    std::string problem;  // why there is none, for one warning line
};

struct ConfigEnvironment {
    const char* xdgConfigHome = nullptr;  // nullptr when unset
    const char* home = nullptr;
    bool testMode = false;
};

// The environment of this process.
ConfigEnvironment AfxConfigEnvironment();

ConfigFolder AfxFindConfigFolder(const ConfigEnvironment& environment);

// Makes the folder `sub` (one name) inside the config folder, and the config folder itself
// when it is missing but its parent exists: never more than those two levels, each with mode
// 0700. False with errno's text in *error when either cannot be made.
bool AfxMakeConfigSubfolder(const std::string& config, const std::string& sub,
                            std::string* error);
