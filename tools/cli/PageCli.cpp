/*
 * Decides from the raw arguments whether the page alone is wanted, then reads the line and writes
 * the page, turning either failure into a complaint and the usage status.
 */
#include "tools/cli/PageCli.h"

#include "tools/cli/CommandLine.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/ProgramName.h"
#include "tools/render/SearchStepsFile.h"

#include <optional>
#include <string>

bool WantsPage(std::span<const std::string_view> args) {
    for (const std::string_view arg : args) {
        if (arg == "--") return false;
        // Takes the option alone or joined to its value by '='; a longer word that merely begins
        // the same way does not count.
        if (arg == kPageOption || arg.starts_with(std::string(kPageOption) + '=')) return true;
    }
    return false;
}

int RunPageCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CommandLine options;
    if (std::optional<std::string> problem = ReadPageLine(args, options)) {
        ComplainOfUsage(err, *problem);
        return kExitUsage;
    }
    std::string problem;
    if (!WriteSearchInputFile(std::string(*options.page), out, &problem)) {
        Complain(err, problem);
        return kExitUsage;
    }
    return kExitFound;
}
