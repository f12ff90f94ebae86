#pragma once
// The application object. The program derives one class from CWinApp and defines exactly one
// global object of it; the object registers itself when it is constructed, before main runs.
// main creates the QApplication and calls AfxWinMain, which runs InitInstance, then the
// message loop until the main window closes, then ExitInstance (which writes the profile
// settings).
//
// Profile settings live in an INI file under the user's XDG config folder:
// <config>/<registry key>/<application title>.ini once SetRegistryKey has been called.

#include "framework/app/ProfileSettings.h"
#include "framework/msg/CmdTarget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCommandLineInfo;
class CDocument;
class CSingleDocTemplate;
enum class FrameShow;

class CWinApp : public CCmdTarget {
public:
    // Without a name the application title is string AFX_IDS_APP_TITLE.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // False ends the program at once (after ExitInstance).
    virtual bool InitInstance();
    // Runs the message loop, then ExitInstance; the result is the program's exit status.
    virtual int Run();
    // Writes the profile settings; the result is the program's exit status.
    virtual int ExitInstance();

    // The application's document manager takes the template and deletes it at exit.
    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    // The framework's New: the first template's New.
    void OnFileNew();
    // Opens a document by name through the first template and enters it in the recent-file
    // list by its full path. nullptr, after a message box, when the file cannot be read.
    CDocument* OpenDocumentFile(std::string_view pathName);
    CDocument* OpenDocumentFile(std::string_view pathName, FrameShow show);

    // Three-dimensional controls are the only look here.
    bool Enable3dControlsStatic() { return true; }

    void SetRegistryKey(std::string_view key);
    // Reads the recent-file list (room for maxMRU entries).
    void LoadStdProfileSettings(unsigned maxMRU = 4);
    void SaveStdProfileSettings();
    void AddToRecentFileList(std::string_view pathName);
    const std::vector<std::string>& GetRecentFileList() const { return m_recentFiles; }

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    // The settings file, or empty before SetRegistryKey.
    std::string GetProfilePath() const { return m_profile.GetPath(); }

    void ParseCommandLine(CCommandLineInfo& info);
    // Carries out the command line. False when no main window results or the request ends the
    // program; the exit status is set for those cases.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // The program's arguments, program name first (set by AfxWinMain).
    void SetArguments(std::vector<std::string> args) { m_args = std::move(args); }
    int GetExitCode() const { return m_exitCode; }

    // Deletes the templates with their documents, frames and views.
    void DeleteDocTemplates();

    std::string m_pszAppName;
    std::string m_pszRegistryKey;
    std::string m_pszProfileName;
    std::string m_pszExeName;

private:
    bool OpenForShell(const CCommandLineInfo& info, FrameShow show);
    bool CheckDocumentFile(const std::string& path) const;

    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    CProfileSettings m_profile;
    std::vector<std::string> m_recentFiles;
    unsigned m_maxMRU = 0;
    std::vector<std::string> m_args;
    int m_exitCode = 0;
    bool m_unregistering = false;
};

// The one application object, or nullptr.
CWinApp* AfxGetApp();

// Support for hosting ActiveX controls; there are none on this platform.
inline void AfxEnableControlContainer() {}

// Prepares the application object for InitInstance: its arguments, its title (the name given
// to it, else string AFX_IDS_APP_TITLE) and its place at the end of command routing.
void AfxWinInit(CWinApp& app, std::vector<std::string> args);
// Undoes AfxWinInit and deletes the application's documents and windows.
void AfxWinTerm(CWinApp& app);

// Runs the application object: InitInstance, the message loop, ExitInstance. A QApplication
// must exist. Returns the exit status.
int AfxWinMain(int argc, char** argv);
