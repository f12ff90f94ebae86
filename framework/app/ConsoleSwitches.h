#pragma once
// The requests of the command line that need no window: --help, --version, -Unregister and
// the launches by other programs that this platform lacks. They are served before a display is
// opened, so they work where there is none.

#include <optional>
#include <string>

class CCommandLineInfo;

// The program's name as the first argument gives it: the last part of the path.
std::string AfxExeName(const char* argv0);

// Serves the request when it needs no window, and returns the program's exit status; nothing
// when the program goes on. Help and version that cannot be written are a failure (status 2).
std::optional<int> AfxRunConsoleRequest(const CCommandLineInfo& info, const std::string& exeName);

// Parses the arguments (program name first) and serves them as above.
std::optional<int> AfxHandleConsoleSwitches(int argc, char** argv);
