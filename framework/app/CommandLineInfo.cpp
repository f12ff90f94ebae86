/*
 * Sorts arguments one by one into a shell command and the names that go with it. Each call looks
 * at what earlier ones left in the fields, so arguments must arrive in command-line order.
 * ParseParam is virtual and is the single entry for both kinds, which lets a derived class see
 * each argument before the standard handling.
 */
#include "framework/app/CommandLineInfo.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

void CCommandLineInfo::ParseParam(std::string_view param, bool flag, bool /*last*/) {
    if (flag) {
        ParseSwitch(param);
    } else {
        ParseName(param);
    }
}

void CCommandLineInfo::ParseSwitch(std::string_view name) {
    // One dash is already gone, so "-help" here was typed as "--help"; a typed "-help" arrives as
    // "help" and matches nothing.
    const bool help = SameText(name, "-help") || SameText(name, "h") || name == "?";
    // Help wins over every other switch, wherever it stands, and the version over all but help.
    if (m_nShellCommand == ShowHelp || (m_nShellCommand == ShowVersion && !help)) return;
    if (SameText(name, "p")) {
        m_nShellCommand = FilePrint;
    } else if (SameText(name, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (SameText(name, "Unregister") || SameText(name, "Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (SameText(name, "dde")) {
        m_nShellCommand = FileDDE;
        // Stays set even when a later switch changes the command.
        m_strUnsupported = std::string(name);
    } else if (SameText(name, "Embedding") || SameText(name, "Automation")) {
        m_nShellCommand = FileNothing;
        m_strUnsupported = std::string(name);
    } else if (help) {
        m_nShellCommand = ShowHelp;
    } else if (SameText(name, "-version")) {
        m_nShellCommand = ShowVersion;
    }
    // Any other switch is ignored, as the standard processing does.
}

void CCommandLineInfo::ParseName(std::string_view param) {
    if (m_strFileName.empty()) {
        m_strFileName = std::string(param);
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty()) {
        m_strPrinterName = std::string(param);
    } else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty()) {
        m_strDriverName = std::string(param);
    } else if (m_nShellCommand == FilePrintTo && m_strPortName.empty()) {
        m_strPortName = std::string(param);
    }
    // Only an untouched command turns into opening, so a print or help request survives the name
    // that follows it.
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
}

void ParseArguments(CCommandLineInfo& info, const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is too short to be a switch and counts as a name.
        const bool flag = arg.size() > 1 && arg.front() == '-';
        info.ParseParam(flag ? arg.substr(1) : arg, flag, i + 1 == args.size());
    }
}
