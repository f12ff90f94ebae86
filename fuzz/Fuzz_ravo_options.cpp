// ravo's command line, one argument per line: the standard parsing and the console switches
// (help, version, refused launches) never crash, help wins over every other switch and the
// version over the rest, and a switch served on the console ends with status 0 or 2.

#include "framework/app/CommandLineInfo.h"
#include "framework/app/ConsoleSwitches.h"
#include "framework/base/ResourceSet.h"
#include "fuzz/FuzzArgs.h"
#include "res/RavoResources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool AnyArgument(const std::vector<std::string>& args, std::initializer_list<const char*> words) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
        const std::string lower = Lower(arg);
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower == w; });
    });
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    AfxSetResourceSet(&RavoResources());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = ArgumentsOf(data, size);
    args.insert(args.begin(), "ravo");
    CCommandLineInfo info;
    ParseArguments(info, args);
    const std::vector<std::string> given(args.begin() + 1, args.end());
    if (AnyArgument(given, {"--help", "-h", "-?"})) {
        Check(info.m_nShellCommand == CCommandLineInfo::ShowHelp);
    } else if (AnyArgument(given, {"--version"})) {
        Check(info.m_nShellCommand == CCommandLineInfo::ShowVersion);
    }
    const std::optional<int> status = AfxRunConsoleRequest(info, "ravo");
    if (status) Check(*status == 0 || *status == 2);
    const bool informs = info.m_nShellCommand == CCommandLineInfo::ShowHelp ||
                         info.m_nShellCommand == CCommandLineInfo::ShowVersion;
    if (informs) Check(status == 0);
    std::fflush(stdout);
    return 0;
}
