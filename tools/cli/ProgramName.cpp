/*
 * Begins a complaint with the program's name; a usage complaint adds a second line that points to
 * --help.
 */
#include "tools/cli/ProgramName.h"

#include <ostream>

void Complain(std::ostream& err, std::string_view line) {
    err << kProgramName << ": " << line << '\n';
}

void ComplainOfUsage(std::ostream& err, std::string_view line) {
    Complain(err, line);
    err << "Try '" << kProgramName << " --help'.\n";
}
