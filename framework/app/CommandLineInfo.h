#pragma once
// What the command line asks the program to do. Only "-" starts a switch, so an absolute path
// such as /home/u/x is a document name; switch names compare without regard to case.
//
//   (none)                 New
//   NAME                   open the document NAME
//   -p NAME                open NAME to print it, then end
//   -pt NAME PRINTER [DRIVER [PORT]]   the same, to the given printer
//   -Unregister, -Unregserver          remove the program's registration, then end
//   -dde, -Embedding, -Automation      launches by other programs, which this platform lacks
//   --help, -h, --version              print and end; help wins over every other switch
//                                      wherever it stands, then the version

#include <string>
#include <string_view>
#include <vector>

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing,
        ShowHelp,
        ShowVersion,
    };

    virtual ~CCommandLineInfo() = default;

    // Called once per argument: `param` without its leading "-" when `flag` is true.
    virtual void ParseParam(std::string_view param, bool flag, bool last);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    // The launch switch (dde, Embedding, Automation) this platform cannot serve; empty if none.
    std::string m_strUnsupported;

private:
    void ParseSwitch(std::string_view name);
    void ParseName(std::string_view param);
};

// Feeds each argument after the program name to ParseParam.
void ParseArguments(CCommandLineInfo& info, const std::vector<std::string>& args);
