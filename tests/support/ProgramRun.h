#pragma once
// Runs a real program of the project as a user would: its arguments as bytes, its environment
// with some variables set or removed, and what it writes to standard output and error.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Variables to set (a value) or to remove (nothing); the rest of this process's environment
// is passed on.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes = {});
