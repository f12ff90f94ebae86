#pragma once
// Reading ravo-solve's command line by the option table (OptionTable.h): in a search from
// START, and in the sweep.

#include "tools/cli/OptionTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class InfoRequest { None, Help, Version };

// --help (or -h) anywhere among the options wins over everything else, then --version, as in
// GNU programs; a value of an option or anything after "--" does not count.
InfoRequest FindInfoRequest(std::span<const std::string_view> args);

// The options and boards of a search from START, checked together: why they cannot be read
// or cannot go together, or nothing.
std::optional<std::string> ReadSolveLine(std::span<const std::string_view> args,
                                         CommandLine& line);

// The options of --sweep, each read as it comes: why one cannot be read, or nothing.
std::optional<std::string> ReadSweepLine(std::span<const std::string_view> args,
                                         CommandLine& line);

// --page FILE alone: why the arguments cannot be read, or nothing.
std::optional<std::string> ReadPageLine(std::span<const std::string_view> args,
                                        CommandLine& line);
