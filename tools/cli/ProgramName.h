#pragma once
// The program's name, written once: it begins every line the program writes on standard
// error.

#include <iosfwd>
#include <string_view>

inline constexpr std::string_view kProgramName = "ravo-solve";

// One line on err: "ravo-solve: " and the line.
void Complain(std::ostream& err, std::string_view line);

// A usage error: the line, then where to read how the program is used.
void ComplainOfUsage(std::ostream& err, std::string_view line);
