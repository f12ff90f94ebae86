/*
 * Answers the command-line requests that need only the console. The arguments are parsed into a
 * CCommandLineInfo, the program name is taken from the first of them, and the resulting command is
 * either served here or left to the caller. An engaged result is an exit status: 0 when served, 2
 * when a launch is refused or output fails. The product texts are read from the resource set at
 * the moment they are printed.
 */
#include "framework/app/ConsoleSwitches.h"

#include "framework/app/CommandLineInfo.h"
#include "framework/base/ResourceSet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

// The switches of the standard command-line processing, as --help lists them.
constexpr std::string_view kSwitches =
    "  FILE                 open FILE as the document (it must exist and be readable)\n"
    "  -p FILE              open FILE to print it, then end (the view offers no printing)\n"
    "  -pt FILE PRINTER     the same, for the given printer\n"
    "  -Unregister          end at once: nothing is registered on this platform\n"
    "  --help               show this help and end (it wins over every other switch)\n"
    "  --version            show the version and end\n"
    "\n"
    "Without a display to open the window on, it ends with one line on standard error\n"
    "and exit status 1.\n";

void Print(std::string_view text) {
    // Written by length, since a string_view need not end in a null character. The result is not
    // looked at here; the stream's error flag keeps a failure for FinishConsoleOutput.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintUsage(const std::string& exeName) {
    Print("Usage: " + exeName + " [OPTION] [FILE]\n");
    const std::string_view description = AfxGetResourceSet().description;
    if (!description.empty()) {
        Print(description);
        Print("\n");
    }
    Print("\n");
    Print(kSwitches);
}

void PrintVersion() {
    const AfxResourceSet& resources = AfxGetResourceSet();
    Print(resources.productName);
    Print(" ");
    Print(resources.version);
    Print("\n");
}

// Help and version must reach their reader: a write that failed is reported, not success.
int FinishConsoleOutput(const std::string& exeName) {
    // Both checks are needed: buffered text may fail only when flushed, as on a full disk, while
    // ferror remembers a write that failed earlier.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    std::fprintf(stderr, "%s: cannot write output: %s\n", exeName.c_str(), std::strerror(errno));
    return 2;
}

}  // namespace

std::string AfxExeName(const char* argv0) {
    // A process can be started with no arguments at all, and then the product name stands in.
    if (argv0 == nullptr) return std::string(AfxGetResourceSet().productName);
    return std::filesystem::path(argv0).filename().string();
}

std::optional<int> AfxRunConsoleRequest(const CCommandLineInfo& info, const std::string& exeName) {
    const bool informs = info.m_nShellCommand == CCommandLineInfo::ShowHelp ||
                         info.m_nShellCommand == CCommandLineInfo::ShowVersion;
    // Help and version come before the refusal, so "-dde --help" prints the help. In "-dde -p x"
    // the command has become FilePrint, but the recorded switch still ends the program here.
    if (!informs && !info.m_strUnsupported.empty()) {
        std::fprintf(stderr, "%s: -%s: launching by other programs is not supported here\n",
                     exeName.c_str(), info.m_strUnsupported.c_str());
        return 2;
    }
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::ShowHelp:
            PrintUsage(exeName);
            return FinishConsoleOutput(exeName);
        case CCommandLineInfo::ShowVersion:
            PrintVersion();
            return FinishConsoleOutput(exeName);
        case CCommandLineInfo::AppUnregister:
            // Nothing is registered on this platform.
            return 0;
        default:
            // Not the same as 0: an empty result lets the program go on, while 0 ends it with
            // success.
            return std::nullopt;
    }
}

std::optional<int> AfxHandleConsoleSwitches(int argc, char** argv) {
    CCommandLineInfo info;
    // With argc 0 the vector is empty, the parser's loop from index 1 does not run, and the
    // command stays FileNew.
    ParseArguments(info, std::vector<std::string>(argv, argv + argc));
    return AfxRunConsoleRequest(info, AfxExeName(argc > 0 ? argv[0] : nullptr));
}
