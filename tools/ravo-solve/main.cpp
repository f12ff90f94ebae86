/*
 * Runs RunSolveCli on the standard streams; its result becomes the exit status.
 */
#include "tools/SolveCli.h"

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return RunSolveCli(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
