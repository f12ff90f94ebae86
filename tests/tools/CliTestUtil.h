#pragma once
// Runs ravo-solve in the test's process, and reads what it wrote.

#include <set>
#include <string>
#include <vector>

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::vector<std::string>& args);

// The whole file, or "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// The names in the folder, "." and ".." left out; none when it cannot be read.
std::set<std::string> FileNames(const std::string& folder);

// Runs a program (a path, not a name to look up) and returns its standard output; "" when it
// cannot be started or fails.
std::string ProgramOutput(const std::string& program, const std::vector<std::string>& args);
