/*
 * Turns the arguments of the solve, sweep and page modes into a CommandLine, or into a message
 * saying what is wrong. Each reader notes the options it meets in a Given list, which later checks
 * consult to learn what was really written. Options that dress a picture are only noted at first;
 * a solve line reads them in CheckRenderOptions, once the picture's path and format are known.
 * FindInfoRequest is a separate scan that looks for help and version alone. When a message is
 * returned, the CommandLine may already be partly filled.
 */
#include "tools/cli/CommandLine.h"

#include "tools/cli/OptionSyntax.h"
#include "tools/cli/SearchOptions.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/RenderTarget.h"

#include <utility>
#include <vector>

namespace {

// The options given, each with its value (empty for a flag), in the order they came.
using Given = std::vector<std::pair<const OptionRow*, std::string_view>>;

// The value the option was last given, or nothing when it was not given.
std::optional<std::string_view> ValueOf(const Given& given, const OptionRow& row) {
    // Searching from the back lets the last of several repeats win. Rows are compared by address,
    // so those in the list and the one asked for must come from the same option table.
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
        if (it->first == &row) return it->second;
    }
    return std::nullopt;
}

std::string UnknownOption(std::string_view arg) {
    std::string message = "unknown option " + Quote(arg);
    // A board such as "-1 2 3/4 5 6/7 8 0" looks like an option, hence the hint when a digit
    // follows the dash.
    if (arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9') {
        message += " (put -- before a board that starts with a minus sign)";
    }
    return message;
}

bool NeedsRender(OptionNeed need) {
    return need == OptionNeed::Render || need == OptionNeed::FormatTakingIt;
}

// Takes the option at args[i] and its value, moving i past the value; one that does not need
// --render is read at once, the others once every option is known.
std::optional<std::string> TakeOption(const OptionRow& row, std::span<const std::string_view> args,
                                      std::size_t& i, CommandLine& line, Given& given) {
    std::string_view value;
    if (row.TakesValue()) {
        // TakeValue may move i, so the caller's loop goes on after the value and does not take it
        // for a board or an option.
        if (std::optional<std::string> failure = TakeValue(args, i, row.name, value)) {
            return failure;
        }
    }
    given.emplace_back(&row, value);
    return NeedsRender(row.need) ? std::nullopt : row.read(value, line);
}

// "a PNG picture": the formats that take the option.
std::string FormatsTaking(std::string_view option) {
    std::vector<std::string> names;
    for (const RenderFormat& format : RenderFormats()) {
        if (format.Takes(option)) names.emplace_back(format.name);
    }
    return "a " + ListOf(names) + " picture";
}

std::string UnknownFormat(std::string_view path) {
    std::vector<std::string> extensions;
    for (const RenderFormat& format : RenderFormats()) extensions.emplace_back(format.extension);
    return "cannot tell the picture format of " + Quote(path) + " (name it " +
           ListOf(extensions) + ", or - for a " + std::string(StreamFormat().name) +
           " on standard output)";
}

// The options that dress a picture: each needs --render, some a format that takes them.
std::optional<std::string> CheckRenderOptions(const Given& given, CommandLine& line) {
    RenderOptions& render = line.render;
    for (const OptionRow& row : Options()) {
        // Without a path, an option that needs one is an error, and the first such row in the
        // table is named, whatever the order on the line.
        if (!render.path && NeedsRender(row.need) && ValueOf(given, row)) {
            return "option '" + std::string(row.name) + "' needs '--render FILE'";
        }
    }
    if (!render.path) return std::nullopt;
    render.format = RenderFormatOf(*render.path);
    if (!render.format) return UnknownFormat(*render.path);
    // Each noted option is read once, with its last value, in the order of the table. Its value is
    // read before the format is checked, so a bad value is reported ahead of a format that does
    // not take the option.
    for (const OptionRow& row : Options()) {
        const std::optional<std::string_view> value = ValueOf(given, row);
        if (!value || !NeedsRender(row.need)) continue;
        if (std::optional<std::string> failure = row.read(*value, line)) return failure;
        if (row.need == OptionNeed::FormatTakingIt && !render.format->Takes(row.name)) {
            return "option '" + std::string(row.name) + "' goes only with " +
                   FormatsTaking(row.name);
        }
    }
    return std::nullopt;
}

// A picture on standard output has it to itself: what --json or --optimal would print there
// has no place left, and is refused rather than dropped.
std::optional<std::string> CheckOwnOutput(const Given& given, const CommandLine& line) {
    const std::optional<std::string_view>& path = line.render.path;
    if (!path || !IsStandardOutputName(*path)) return std::nullopt;
    for (const OptionRow& row : Options()) {
        // The options that print results of their own are marked OwnOutput in the table, so a new
        // one needs only that mark to be refused here.
        if (row.need != OptionNeed::OwnOutput || !ValueOf(given, row)) continue;
        return std::string(row.name) + " prints to standard output, which --render " +
               Quote(*path) + " takes for the picture (give the picture a file name)";
    }
    return std::nullopt;
}

std::optional<std::string> TakeSolveArguments(std::span<const std::string_view> args,
                                              CommandLine& line, Given& given) {
    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" and an empty argument count as boards, and so does everything after the
        // end-of-options mark. Any "-" that is an option's value was already passed over by
        // TakeOption.
        if (endOfOptions || arg.size() < 2 || arg.front() != '-') {
            line.boards.push_back(arg);
            continue;
        }
        const OptionRow* row = FindOption(arg);
        if (row != nullptr && row->role == OptionRole::EndOfOptions) {
            endOfOptions = true;
            continue;
        }
        // Help and version options are refused here as unknown, since this reader handles only
        // rows with the Option role.
        if (row == nullptr || row->role != OptionRole::Option) return UnknownOption(arg);
        if (!row->solve) {
            return std::string(row->name) + " goes only with " + std::string(kSweepOption);
        }
        if (auto failure = TakeOption(*row, args, i, line, given)) return failure;
    }
    return std::nullopt;
}

// Whether arg is an option whose value is the next argument.
bool TakesNextArgument(std::string_view arg) {
    const OptionRow* row = FindOption(arg);
    // Only the bare name counts: an argument that FindOption matches in another spelling leaves
    // the next argument alone.
    return row != nullptr && row->TakesValue() && arg == row->name;
}

}  // namespace

InfoRequest FindInfoRequest(std::span<const std::string_view> args) {
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const OptionRow* row = FindOption(arg);
        if (row == nullptr) continue;
        if (row->role == OptionRole::EndOfOptions) break;
        // Help ends the scan while version is only remembered, so "--version --help" asks for
        // help.
        if (row->role == OptionRole::Help) return InfoRequest::Help;
        if (row->role == OptionRole::Version) version = true;
        // The value is skipped so that one that looks like a help or version option is not taken
        // for a request.
        if (TakesNextArgument(arg)) ++i;
    }
    return version ? InfoRequest::Version : InfoRequest::None;
}

std::optional<std::string> ReadSolveLine(std::span<const std::string_view> args,
                                         CommandLine& line) {
    Given given;
    // The order of the checks decides which of several mistakes is reported: the options come
    // first, then the picture, then the choice of search, and the number of boards last.
    if (auto failure = TakeSolveArguments(args, line, given)) return failure;
    if (auto failure = CheckRenderOptions(given, line)) return failure;
    if (auto failure = CheckOwnOutput(given, line)) return failure;
    // Lets the check tell an option that was written from a setting that merely has its default.
    const auto wasGiven = [&given](std::string_view name) {
        const OptionRow* row = FindOption(name);
        return row != nullptr && ValueOf(given, *row).has_value();
    };
    if (auto failure = CheckSearchChoice(line, wasGiven)) return failure;
    if (line.boards.empty()) return "missing START board";
    // A board left unquoted, as in 1 2 3 4 5 6 7 8 0, arrives as nine arguments and ends up here.
    if (line.boards.size() > 2) {
        return "too many arguments: expected START and at most GOAL (quote each board)";
    }
    return std::nullopt;
}

namespace {

// The options of a mode that takes no START, each read as it comes.
std::optional<std::string> ReadModeLine(std::span<const std::string_view> args,
                                        CommandLine& line, std::string_view mode,
                                        bool (*takes)(const OptionRow&), Given& given) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionRow* row = FindOption(args[i]);
        // A board matches no option and is refused here, as is the end-of-options mark, whose role
        // is not Option.
        if (row == nullptr || row->role != OptionRole::Option || !takes(*row)) {
            return Quote(args[i]) + " does not go with " + std::string(mode);
        }
        if (auto failure = TakeOption(*row, args, i, line, given)) return failure;
    }
    return std::nullopt;
}

// --sweep --estimates refuses the sweep's options it does not take, wherever they stand.
std::optional<std::string> CheckEstimatesLine(const Given& given) {
    for (const auto& [row, value] : given) {
        if (!EstimatesTake(*row)) {
            return Quote(row->name) + " does not go with " + std::string(kSweepOption) + " " +
                   std::string(kEstimatesOption);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadSweepLine(std::span<const std::string_view> args,
                                         CommandLine& line) {
    Given given;
    if (auto failure = ReadModeLine(args, line, kSweepOption,
                                    [](const OptionRow& row) { return row.sweep; }, given)) {
        return failure;
    }
    // This check waits until the whole line is read, since only then is it known whether the
    // estimates were asked for.
    return line.estimates ? CheckEstimatesLine(given) : std::nullopt;
}

std::optional<std::string> ReadPageLine(std::span<const std::string_view> args,
                                        CommandLine& line) {
    Given given;
    // The page option is the only one allowed, so anything else on the line is an error.
    return ReadModeLine(args, line, kPageOption,
                        [](const OptionRow& row) { return row.name == kPageOption; }, given);
}
