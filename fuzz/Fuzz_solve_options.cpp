// ravo-solve's command line, one argument per line, with its output going nowhere: never a
// crash, an exit status of 0, 1 or 2, a reason on standard error with every usage error, and
// help winning over every other option. Lines that would write a picture or a page file or
// sweep every board are left out: the ones write files, the other takes seconds.

#include "fuzz/FuzzArgs.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/SolveCli.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string_view>

namespace {

// A stream buffer that takes everything and keeps nothing.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// --help or -h among the options, as ravo-solve reads them.
bool AsksForHelp(const std::vector<std::string_view>& args) {
    return FindInfoRequest(args) == InfoRequest::Help;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = ArgumentsOf(data, size);
    for (const std::string& arg : args) {
        if (IsOption(arg, "--render") || IsOption(arg, kPageOption) || arg == "--sweep") {
            return 0;
        }
    }
    const std::vector<std::string_view> views(args.begin(), args.end());
    Discard nothing;
    std::ostream out(&nothing);
    std::ostringstream err;
    const int status = RunSolveCli(views, out, err);
    Check(status == 0 || status == 1 || status == 2);
    if (status == 2) Check(err.str().rfind("ravo-solve: ", 0) == 0);
    if (AsksForHelp(views)) Check(status == 0 && err.str().empty());
    return 0;
}
