#include "tools/cli/OutputStream.h"
#include "tools/cli/SolveCli.h"

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // A reader that goes away is a write error to report, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    FdOutputBuffer buffer(STDOUT_FILENO, KeepStandardDescriptors());
    std::ostream out(&buffer);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = RunSolveCli(args, out, std::cerr, isatty(STDERR_FILENO) == 1);
    return FinishOutput(out, buffer, std::cerr, status);
}
