/*
 * Runs the application from start to exit code. The constructor records the one application
 * object; AfxWinMain finds it, initialises it, calls InitInstance, then Run or ExitInstance, and
 * tears it down. ProcessShellCommand turns the parsed command line into a new or opened document,
 * or into an exit code with no window. Documents open through the first template, after a check
 * that tells the user why a file cannot be read. The exit code travels in m_exitCode, which
 * ExitInstance returns.
 */
#include "framework/WinApp.h"

#include "framework/AfxApp.h"
#include "framework/AfxRes.h"
#include "framework/CommandLineInfo.h"
#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/ResourceSet.h"
#include "framework/TextCut.h"
#include "framework/Wnd.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// A local static is set up at its first use, so an application object that is itself a global can
// register from its constructor whatever the order of initialisation.
CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

constexpr const char* kUsage =
    "Usage: %s [OPTION] [FILE]\n"
    "Solves the 8-puzzle with a greedy best-first search and draws the search tree.\n"
    "\n"
    "  FILE                 open FILE as the document (it must exist and be readable)\n"
    "  -p FILE              open FILE to print it, then end (the view offers no printing)\n"
    "  -pt FILE PRINTER     the same, for the given printer\n"
    "  -Unregister          end at once: nothing is registered on this platform\n"
    "  --help               show this help and end\n"
    "  --version            show the version and end\n";

}  // namespace

CWinApp::CWinApp(const char* appName) : m_nCmdShow(SW_SHOW) {
    if (appName != nullptr) m_pszAppName = appName;
    TheApp() = this;
}

CWinApp::~CWinApp() {
    // Both pointers are cleared only if they still name this object, so destroying one application
    // does not unregister another.
    if (AfxGetAppTarget() == this) AfxSetAppTarget(nullptr);
    if (TheApp() == this) TheApp() = nullptr;
}

CWinApp* AfxGetApp() {
    return TheApp();
}

const MessageMap* CWinApp::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

bool CWinApp::InitInstance() {
    return true;
}

int CWinApp::Run() {
    // Without a main window no window could be closed to end the event loop, so it is not entered.
    // Both paths end in ExitInstance, which therefore runs once.
    if (AfxGetMainWnd() == nullptr) return ExitInstance();
    QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    // A run that asked to unregister must not leave a settings file behind.
    if (!m_unregistering) SaveStdProfileSettings();
    return m_exitCode;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) {
    // The list takes ownership of the pointer, so the caller must not delete it.
    if (docTemplate != nullptr) m_templates.emplace_back(docTemplate);
}

void CWinApp::DeleteDocTemplates() {
    // The last template made goes first; each takes its frame and document with it.
    while (!m_templates.empty()) m_templates.pop_back();
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

namespace {

// A path has no blanks to wrap at: a long one is shortened in the middle to stay inside the box.
constexpr std::size_t kBoxNameCharacters = 60;

// Why the document cannot be opened, or nothing. The system's own words where it refused to
// look at the name at all (too long, a loop of links, no permission on a folder).
std::optional<std::string> DocumentProblem(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing file or a path through a non-folder is not reported here; it falls to the plainer
    // message below.
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        return error.message();
    }
    if (!std::filesystem::exists(status)) return "文件不存在。";
    if (!std::filesystem::is_regular_file(status)) return "这不是一个普通文件。";
    // Opening the file is the test for permission, as the status does not tell whether this user
    // may read it.
    if (!std::ifstream(path, std::ios::binary).is_open()) return "没有读取这个文件的权限。";
    return std::nullopt;
}

}  // namespace

// Shows the reason in a message box and answers false; a good file passes without a word.
bool CWinApp::CheckDocumentFile(const std::string& path) const {
    const std::optional<std::string> reason = DocumentProblem(path);
    if (!reason) return true;
    const auto title = LoadResString(AFX_IDP_FAILED_TO_OPEN_DOC);
    AfxMessageBox(std::string(title.value_or("")) + "\n" + ElideMiddle(path, kBoxNameCharacters) +
                  "\n" + *reason);
    return false;
}

CDocument* CWinApp::OpenDocumentFile(std::string_view pathName) {
    return OpenDocumentFile(pathName, FrameShow::Visible);
}

CDocument* CWinApp::OpenDocumentFile(std::string_view pathName, FrameShow show) {
    if (m_templates.empty() || pathName.empty()) return nullptr;
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(pathName), error);
    // If no absolute path can be made, the name is used as given.
    if (error) full = std::filesystem::path(pathName);
    const std::string path = full.string();
    if (!CheckDocumentFile(path)) return nullptr;
    // The check comes before this call, so a bad name never reaches the template and the open
    // document stays as it is.
    CDocument* doc = m_templates.front()->OpenDocumentFile(path.c_str(), show);
    if (doc == nullptr) return nullptr;
    // The list keeps the file's one full name, without "." or ".." or links.
    const std::filesystem::path canonical = std::filesystem::canonical(full, error);
    // If the full name cannot be resolved, the path that was opened is listed instead.
    AddToRecentFileList(error ? path : canonical.string());
    return doc;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    ParseArguments(info, m_args);
}

// Sets exit code 2 for a missing name, a mistake in usage, and 1 for a document that did not open.
bool CWinApp::OpenForShell(const CCommandLineInfo& info, FrameShow show) {
    if (info.m_strFileName.empty()) {
        std::fprintf(stderr, "%s: -p and -pt need a document name\n", m_pszExeName.c_str());
        m_exitCode = 2;
        return false;
    }
    if (OpenDocumentFile(info.m_strFileName, show) == nullptr) {
        m_exitCode = 1;
        return false;
    }
    return true;
}

namespace {

void PrintVersion() {
    const AfxResourceSet& resources = AfxGetResourceSet();
    // The precision limits each text to its length, since a string view need not end in a null
    // character.
    std::printf("%.*s %.*s\n", static_cast<int>(resources.productName.size()),
                resources.productName.data(), static_cast<int>(resources.version.size()),
                resources.version.data());
}

// Help and version must reach their reader: a write that failed is reported, not success.
int FinishConsoleOutput(const std::string& exeName) {
    // Output may still sit in the buffer; flushing it makes a failure such as a full disk show up
    // before the exit code is chosen.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    std::fprintf(stderr, "%s: cannot write output: %s\n", exeName.c_str(), std::strerror(errno));
    return 2;
}

// Serves the requests that need no window; the exit status, or nothing for the others.
std::optional<int> RunConsoleRequest(const CCommandLineInfo& info, const std::string& exeName) {
    // Comes before the command switch, so an unsupported switch ends with 2 even next to --help.
    if (!info.m_strUnsupported.empty()) {
        std::fprintf(stderr, "%s: -%s: launching by other programs is not supported here\n",
                     exeName.c_str(), info.m_strUnsupported.c_str());
        return 2;
    }
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::ShowHelp:
            std::printf(kUsage, exeName.c_str());
            return FinishConsoleOutput(exeName);
        case CCommandLineInfo::ShowVersion:
            PrintVersion();
            return FinishConsoleOutput(exeName);
        case CCommandLineInfo::AppUnregister:
            // Nothing is registered on this platform.
            return 0;
        default:
            return std::nullopt;
    }
}

std::string ExeName(const char* argv0) {
    return argv0 ? std::filesystem::path(argv0).filename().string() : std::string("ravo");
}

}  // namespace

// Takes only the raw arguments and touches no application object, so it can answer before one is
// initialised. An empty result means a normal start should go on.
std::optional<int> AfxHandleConsoleSwitches(int argc, char** argv) {
    CCommandLineInfo info;
    ParseArguments(info, std::vector<std::string>(argv, argv + argc));
    return RunConsoleRequest(info, ExeName(argc > 0 ? argv[0] : nullptr));
}

// True means a main window exists and the program should go on to Run; false means end with
// m_exitCode.
bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    // Must be set before the console request returns early, because ExitInstance reads it later.
    if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) m_unregistering = true;
    if (const std::optional<int> code = RunConsoleRequest(info, m_pszExeName)) {
        m_exitCode = *code;
        return false;
    }
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // Routing the command first lets a message map replace the default; OnFileNew is
            // called directly only when nothing handled it.
            if (!OnCmdMsg(ID_FILE_NEW, nullptr)) OnFileNew();
            break;
        case CCommandLineInfo::FileOpen:
            // The result is not needed here: a failed open has set m_exitCode, and the main window
            // test below decides whether to go on.
            OpenForShell(info, FrameShow::Visible);
            break;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo:
            // The view offers no printing: the document is opened, then the program ends
            // without ever showing its window.
            OpenForShell(info, FrameShow::Hidden);
            return false;
        case CCommandLineInfo::AppUnregister:
        case CCommandLineInfo::ShowHelp:
        case CCommandLineInfo::ShowVersion:
        case CCommandLineInfo::FileDDE:
        case CCommandLineInfo::FileNothing:
            return false;
    }
    if (AfxGetMainWnd() == nullptr) {
        // A code already set, such as 1 from a failed open, is kept; otherwise the lack of a
        // window itself counts as failure.
        if (m_exitCode == 0) m_exitCode = 1;
        return false;
    }
    return true;
}

void AfxWinInit(CWinApp& app, std::vector<std::string> args) {
    // The name is taken before the arguments are moved away in the next step.
    app.m_pszExeName = ExeName(args.empty() ? nullptr : args.front().c_str());
    app.SetArguments(std::move(args));
    // A name given to the constructor wins over the resource text.
    if (app.m_pszAppName.empty()) {
        app.m_pszAppName = std::string(LoadResString(AFX_IDS_APP_TITLE).value_or(""));
    }
    AfxSetAppTitle(app.m_pszAppName);
    AfxSetAppTarget(&app);
}

void AfxWinTerm(CWinApp& app) {
    // The templates go first because they own the frames and documents; only then is the main
    // window pointer cleared.
    app.DeleteDocTemplates();
    AfxSetMainWnd(nullptr);
    if (AfxGetAppTarget() == &app) AfxSetAppTarget(nullptr);
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    // Both the application object and the QApplication must exist before this call.
    if (app == nullptr || QApplication::instance() == nullptr) return 1;
    AfxWinInit(*app, std::vector<std::string>(argv, argv + argc));
    // When InitInstance refuses, ExitInstance still runs, so the exit code set on the way is
    // returned.
    const int code = app->InitInstance() ? app->Run() : app->ExitInstance();
    AfxWinTerm(*app);
    return code;
}
