/*
 * Runs the command line's entry point with string streams in place of the real ones, so tests can
 * compare status and text, and offers helpers that turn unreadable files, folders and failed
 * programs into empty results.
 */
#include "tests/tools/CliTestUtil.h"

#include "tools/cli/SolveCli.h"
#include "tests/support/ProgramRun.h"

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string_view>

CliRun RunCli(const std::vector<std::string>& args) {
    // The views point into args, which outlives the call.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSolveCli(views, out, err);
    return {status, out.str(), err.str()};
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::set<std::string> FileNames(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    // readdir gives names in no set order; the set sorts them, so tests can compare whole folders.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(dir);
    return names;
}

std::string ProgramOutput(const std::string& program, const std::vector<std::string>& args) {
    const ProgramRun run = RunProgram(program, args);
    return run.status == 0 ? run.out : "";
}
