// The command line: only "-" starts a switch, names compare without regard to case, unknown
// switches are ignored.

#include "framework/app/CommandLineInfo.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs argument lists through ParseArguments and compares the request left in CCommandLineInfo:
// the command, the file name and the unsupported switch. Each ParseCase fills a fresh object, so
// nothing carries over between cases. A separate test covers the printer fields, which the table
// does not compare.
struct ParseCase {
    const char* name;
    std::vector<std::string> args;  // after the program name
    CCommandLineInfo::ShellCommand command;
    std::string fileName;
    std::string unsupported;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, ArgumentsGiveTheirRequest) {
    const ParseCase& c = GetParam();
    // The first element is the program's name and is not taken as a file: with it alone the
    // command is FileNew.
    std::vector<std::string> args{"program"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CCommandLineInfo info;
    ParseArguments(info, args);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.fileName);
    EXPECT_EQ(info.m_strUnsupported, c.unsupported);
}

using C = CCommandLineInfo;
// Help beats version in either order, and a print switch after --version leaves ShowVersion
// standing, though its name /x is still stored. Of two names the first wins: /a /b opens /a. An
// unsupported switch is reported without its dash and in the case typed, as with Embedding.
const ParseCase kCases[] = {
    {"NoArguments", {}, C::FileNew, "", ""},
    {"AbsoluteName", {"/home/u/board.txt"}, C::FileOpen, "/home/u/board.txt", ""},
    {"RelativeNameWithBlank", {"relative name"}, C::FileOpen, "relative name", ""},
    {"LoneDash", {"-"}, C::FileOpen, "-", ""},
    {"Print", {"-p", "/tmp/x"}, C::FilePrint, "/tmp/x", ""},
    {"PrintUpperCase", {"-P", "/tmp/x"}, C::FilePrint, "/tmp/x", ""},
    {"PrintTo", {"-pt", "/tmp/x", "printer"}, C::FilePrintTo, "/tmp/x", ""},
    {"PrintWithoutName", {"-p"}, C::FilePrint, "", ""},
    {"Unregister", {"-Unregister"}, C::AppUnregister, "", ""},
    {"UnregServer", {"-unregserver"}, C::AppUnregister, "", ""},
    {"Dde", {"-dde"}, C::FileDDE, "", "dde"},
    {"Embedding", {"-Embedding"}, C::FileNothing, "", "Embedding"},
    {"Automation", {"-automation"}, C::FileNothing, "", "automation"},
    {"LongHelp", {"--help"}, C::ShowHelp, "", ""},
    {"ShortHelp", {"-h"}, C::ShowHelp, "", ""},
    {"Version", {"--version"}, C::ShowVersion, "", ""},
    {"HelpWinsOverALaterVersion", {"--help", "--version"}, C::ShowHelp, "", ""},
    {"HelpWinsOverAnEarlierVersion", {"--version", "-h"}, C::ShowHelp, "", ""},
    {"VersionWinsOverALaterPrint", {"--version", "-p", "/x"}, C::ShowVersion, "/x", ""},
    {"UnknownSwitch", {"-nonsense"}, C::FileNew, "", ""},
    {"UnknownSwitchThenName", {"-nonsense", "/a"}, C::FileOpen, "/a", ""},
    {"FirstOfTwoNames", {"/a", "/b"}, C::FileOpen, "/a", ""},
};
INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTest, ::testing::ValuesIn(kCases), NameOfCase());

TEST(CommandLine, PrintToTakesPrinterDriverAndPort) {
    CCommandLineInfo info;
    // The words after -pt are taken by position: file, printer, driver, port. The PrintTo case
    // above stops after the printer, so the last two may be left off.
    ParseArguments(info, {"program", "-pt", "doc", "printer", "driver", "port"});
    EXPECT_EQ(info.m_strPrinterName, "printer");
    EXPECT_EQ(info.m_strDriverName, "driver");
    EXPECT_EQ(info.m_strPortName, "port");
}

}  // namespace
