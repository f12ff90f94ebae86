/*
 * Carries a program from its arguments to its exit code around one registered CWinApp. AfxWinMain
 * prepares it with AfxWinInit, runs InitInstance and the event loop, and ends with AfxWinTerm.
 * Settings need an order: SetRegistryKey gives the location, LoadStdProfileSettings fills the
 * recent-file list, and only then may documents be opened. ProcessShellCommand acts on the parsed
 * command line and leaves its result in m_exitCode, which ExitInstance returns.
 */
#include "framework/app/WinApp.h"

#include "framework/wnd/AfxApp.h"
#include "framework/base/AfxRes.h"
#include "framework/app/CommandLineInfo.h"
#include "framework/app/ConsoleSwitches.h"
#include "framework/app/EventLoopEnd.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/FrameWnd.h"
#include "framework/base/ResourceSet.h"
#include "framework/base/TextCut.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/Wnd.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinApp::CWinApp(const char* appName) {
    if (appName != nullptr) m_pszAppName = appName;
    TheApp() = this;
}

// Each pointer is cleared only while it still names this object, so the end of an older
// application leaves a newer one registered.
CWinApp::~CWinApp() {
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
    if (AfxGetMainWnd() == nullptr) return ExitInstance();
    {
        // The inner block ends the guard before ExitInstance runs. The value of exec is dropped;
        // the exit code comes from m_exitCode.
        const CEventLoopGuard guard(ID_APP_EXIT);
        QApplication::exec();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    // SaveStd creates a missing settings file even for an empty list, so after an unregister
    // request nothing is saved.
    if (!m_unregistering) SaveStdProfileSettings();
    return m_exitCode;
}

// The order of adding counts: OnFileNew and OpenDocumentFile use the first template.
void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) {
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
    // A missing name or a file used as a folder is left to the not-found text below.
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        return error.message();
    }
    // The file type is tested before the trial open, because opening a FIFO for reading would wait
    // for a writer.
    UINT reason = 0;
    if (!std::filesystem::exists(status)) {
        reason = AFX_IDP_FILE_NOT_FOUND;
    } else if (!std::filesystem::is_regular_file(status)) {
        reason = AFX_IDP_FILE_NOT_REGULAR;
    } else if (!std::ifstream(path, std::ios::binary).is_open()) {
        reason = AFX_IDP_FILE_NOT_READABLE;
    } else {
        return std::nullopt;
    }
    return std::string(LoadResString(reason).value_or(""));
}

}  // namespace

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
    // A relative name is resolved against the current folder; if that fails, the name is used as
    // given.
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(pathName), error);
    if (error) full = std::filesystem::path(pathName);
    const std::string path = full.string();
    if (!CheckDocumentFile(path)) return nullptr;
    CDocument* doc = m_templates.front()->OpenDocumentFile(path.c_str(), show);
    if (doc == nullptr) return nullptr;
    // The list keeps the file's one full name, without "." or ".." or links.
    const std::filesystem::path canonical = std::filesystem::canonical(full, error);
    // Only a document that opened gets here, so a failed open leaves the list alone.
    // "/home/u/docs/../a.txt" is listed as "/home/u/a.txt", and two spellings of one file share a
    // place.
    AddToRecentFileList(error ? path : canonical.string());
    return doc;
}

// Gives m_recentFiles exactly maxMRU places, empty ones included, which AddToRecentFileList relies
// on. Lowering the number from 8 to 4 drops File5 to File8 from the file at the next save.
void CWinApp::LoadStdProfileSettings(unsigned maxMRU) {
    m_maxMRU = maxMRU;
    StdProfile profile = m_profile.LoadStd(maxMRU);
    m_recentFiles = std::move(profile.recentFiles);
}

// SaveStd replaces the whole stored list, so the list has to be loaded first; saving an empty one
// removes the stored entries.
void CWinApp::SaveStdProfileSettings() {
    m_profile.SaveStd(StdProfile{m_recentFiles});
}

void CWinApp::SetRegistryKey(std::string_view key) {
    m_pszRegistryKey = std::string(key);
    // The name is copied now, so m_pszAppName must be set before. AfxWinInit fills an empty one
    // from the resources ahead of InitInstance.
    m_pszProfileName = m_pszAppName;
    m_profile.SetLocation(m_pszRegistryKey, m_pszProfileName);
}

int CWinApp::GetProfileInt(std::string_view section, std::string_view entry,
                           int defaultValue) const {
    return m_profile.GetInt(section, entry, defaultValue);
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    return m_profile.GetString(section, entry, defaultValue);
}


void CWinApp::AddToRecentFileList(std::string_view pathName) {
    if (m_maxMRU == 0 || pathName.empty()) return;
    // Copied first, since pathName may view an entry that the erase below destroys.
    const std::string path(pathName);
    auto it = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
    // A new name pushes out the last place, so the length stays m_maxMRU. With a, b, c and an
    // empty place, adding d gives d, a, b, c; adding c instead gives c, a, b and the empty place.
    if (it == m_recentFiles.end()) it = m_recentFiles.end() - 1;
    m_recentFiles.erase(it);
    m_recentFiles.insert(m_recentFiles.begin(), path);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    ParseArguments(info, m_args);
}

// Exit code 2 stands for a missing name, 1 for a document that did not open.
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

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    // Set before the console request, which may return early; ExitInstance still has to know of
    // it.
    if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) m_unregistering = true;
    if (const std::optional<int> code = AfxRunConsoleRequest(info, m_pszExeName)) {
        m_exitCode = *code;
        return false;
    }
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // A handler found by command routing goes first; OnFileNew is the fallback.
            if (!OnCmdMsg(ID_FILE_NEW, nullptr)) OnFileNew();
            break;
        case CCommandLineInfo::FileOpen:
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
        // Ending up without a main window is a failure, but a code already set, such as 2 from
        // OpenForShell, is kept.
        if (m_exitCode == 0) m_exitCode = 1;
        return false;
    }
    return true;
}

void AfxWinInit(CWinApp& app, std::vector<std::string> args) {
    // The program name is taken before the arguments are moved away.
    app.m_pszExeName = AfxExeName(args.empty() ? nullptr : args.front().c_str());
    app.SetArguments(std::move(args));
    if (app.m_pszAppName.empty()) {
        app.m_pszAppName = std::string(LoadResString(AFX_IDS_APP_TITLE).value_or(""));
    }
    AfxSetAppTitle(app.m_pszAppName);
    AfxSetAppTarget(&app);
}

void AfxWinTerm(CWinApp& app) {
    // The templates go while the main window and target pointers are still set, since their frames
    // and documents are destroyed here.
    app.DeleteDocTemplates();
    AfxSetMainWnd(nullptr);
    if (AfxGetAppTarget() == &app) AfxSetAppTarget(nullptr);
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || QApplication::instance() == nullptr) return 1;
    AfxWinInit(*app, std::vector<std::string>(argv, argv + argc));
    // When InitInstance returns false the event loop is skipped, yet ExitInstance still runs,
    // saves the settings and supplies the exit code.
    const int code = app->InitInstance() ? app->Run() : app->ExitInstance();
    AfxWinTerm(*app);
    return code;
}
