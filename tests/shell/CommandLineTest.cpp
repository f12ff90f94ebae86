// The command line: only "-" starts a switch, names compare without regard to case, unknown
// switches are ignored.

#include "framework/CommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and the three fields it must produce; an empty string means that the field
// stays empty.
struct ParseCase {
    std::vector<std::string> args;  // after the program name
    CCommandLineInfo::ShellCommand command;
    std::string fileName;
    std::string unsupported;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, ArgumentsGiveTheirRequest) {
    const ParseCase& c = GetParam();
    // The parser is given the program name as the first element, so it is put in front of the
    // row's arguments. Each row starts from a fresh info object, and nothing carries over from the
    // row before.
    std::vector<std::string> args{"ravo"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CCommandLineInfo info;
    ParseArguments(info, args);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.fileName);
    EXPECT_EQ(info.m_strUnsupported, c.unsupported);
}

using C = CCommandLineInfo;
// A lone "-" counts as a file name, and of two file names the first is kept, so "/a", "/b" gives
// "/a". An unsupported switch is reported without its dash and in the case it was typed, as with
// "Embedding".
const ParseCase kCases[] = {
    {{}, C::FileNew, "", ""},
    {{"/home/u/board.txt"}, C::FileOpen, "/home/u/board.txt", ""},
    {{"relative name"}, C::FileOpen, "relative name", ""},
    {{"-"}, C::FileOpen, "-", ""},
    {{"-p", "/tmp/x"}, C::FilePrint, "/tmp/x", ""},
    {{"-P", "/tmp/x"}, C::FilePrint, "/tmp/x", ""},
    {{"-pt", "/tmp/x", "printer"}, C::FilePrintTo, "/tmp/x", ""},
    {{"-p"}, C::FilePrint, "", ""},
    {{"-Unregister"}, C::AppUnregister, "", ""},
    {{"-unregserver"}, C::AppUnregister, "", ""},
    {{"-dde"}, C::FileDDE, "", "dde"},
    {{"-Embedding"}, C::FileNothing, "", "Embedding"},
    {{"-automation"}, C::FileNothing, "", "automation"},
    {{"--help"}, C::ShowHelp, "", ""},
    {{"-h"}, C::ShowHelp, "", ""},
    {{"--version"}, C::ShowVersion, "", ""},
    {{"-nonsense"}, C::FileNew, "", ""},
    {{"-nonsense", "/a"}, C::FileOpen, "/a", ""},
    {{"/a", "/b"}, C::FileOpen, "/a", ""},
};
INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTest, ::testing::ValuesIn(kCases));

// After -pt the arguments are taken by position: file, printer, driver, port. The table above has
// the shorter form that stops at the printer.
TEST(CommandLine, PrintToTakesPrinterDriverAndPort) {
    CCommandLineInfo info;
    ParseArguments(info, {"ravo", "-pt", "doc", "printer", "driver", "port"});
    EXPECT_EQ(info.m_strPrinterName, "printer");
    EXPECT_EQ(info.m_strDriverName, "driver");
    EXPECT_EQ(info.m_strPortName, "port");
}

}  // namespace
