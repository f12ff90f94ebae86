/*
 * Prepares the program in two stages and answers the About command. The constructor supplies the
 * resources and the engine's host; InitInstance later registers the document template and carries
 * out the command line, which opens the first document through that template. The template
 * therefore has to be added before ProcessShellCommand, and the main window is used only after
 * that call has succeeded.
 */
#include "app/RavoApp.h"

#include "app/AboutDlg.h"
#include "app/EngineHostInstall.h"
#include "app/MainFrm.h"
#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "framework/app/CommandLineInfo.h"
#include "framework/docview/DocTemplate.h"
#include "framework/base/ResourceSet.h"
#include "framework/wnd/MainWnd.h"
#include "res/RavoResources.h"
#include "res/ResourceIds.h"

#include <memory>

// The program's resources are the framework's, and the engine reports to the main window,
// from the moment the application object exists, before main reads the command line.
CRavoApp::CRavoApp() {
    AfxSetResourceSet(&RavoResources());
    InstallEngineHost();
}

CRavoApp::~CRavoApp() = default;

const MessageMap* CRavoApp::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Command<&CRavoApp::OnAppAbout>(ID_APP_ABOUT),
        msgmap::Command<&CWinApp::OnFileNew>(ID_FILE_NEW),
    };
    static const MessageMap map{&CWinApp::GetThisMessageMap, kEntries};
    return &map;
}

bool CRavoApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    // The key is set first because the settings loaded next are read from under it.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, [] { return std::make_unique<CRavoDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CRavoView>(); }));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // An empty command line means New here.
    if (!ProcessShellCommand(cmdInfo)) return false;

    AfxGetMainWnd()->ShowWindow(SW_SHOW);
    AfxGetMainWnd()->UpdateWindow();
    return true;
}

void CRavoApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
