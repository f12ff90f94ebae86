// The real ravo where no display can be opened: one line on standard error and exit status 1,
// never Qt's abort; and its console switches, where help wins over the version.

#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct DisplayCase {
    const char* name;
    EnvironmentChanges changes;  // "@" in a value stands for a temporary folder
    const char* reason;          // a part of the line
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, EndsWithOneLineAndStatusOne) {
    const DisplayCase& c = GetParam();
    QTemporaryDir dir;
    // The settings and the runtime folder of this run, and nothing that would pick a display.
    EnvironmentChanges changes{{"XDG_CONFIG_HOME", dir.path().toStdString() + "/config"},
                               {"XDG_RUNTIME_DIR", dir.path().toStdString()},
                               {"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"QT_QPA_PLATFORM", std::nullopt},
                               {"XDG_SESSION_TYPE", std::nullopt}};
    for (const auto& [name, value] : c.changes) changes[name] = value;
    const ProgramRun run = RunProgram(RAVO_BINARY, {}, changes);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("ravo: cannot open a window: no display to show it on (", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    ::testing::ValuesIn(std::vector<DisplayCase>{
        {"DisplayUnset", {}, "xcb: could not connect; DISPLAY is not set"},
        {"DisplayWrong", {{"DISPLAY", ":65001"}}, "xcb: could not connect; DISPLAY=:65001"},
        {"WaylandWithoutACompositor",
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-such-compositor"}},
         "WAYLAND_DISPLAY=no-such-compositor"},
        {"PlatformNotInstalled", {{"QT_QPA_PLATFORM", "no-such-platform"}},
         "no-such-platform: plugin not installed"},
        {"WaylandThenX11BothMissing", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, "xcb"},
    }),
    NameOfCase());

struct SwitchCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* outStart;
};

class ConsoleSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ConsoleSwitches, PrintWithoutADisplay) {
    const SwitchCase& c = GetParam();
    const ProgramRun run =
        RunProgram(RAVO_BINARY, c.args, {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Order, ConsoleSwitches,
    ::testing::ValuesIn(std::vector<SwitchCase>{
        {"HelpThenVersion", {"--help", "--version"}, 0, "Usage: ravo "},
        {"VersionThenHelp", {"--version", "--help"}, 0, "Usage: ravo "},
        {"HelpAfterARefusedSwitch", {"-dde", "--help"}, 0, "Usage: ravo "},
        {"VersionThenPrint", {"--version", "-p", "/no/such/file"}, 0, "8数码问题"},
    }),
    NameOfCase());

}  // namespace
