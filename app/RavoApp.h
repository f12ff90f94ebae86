#pragma once
// The application: start-up ties the document, the main frame and the view together in one
// single-document template and lets the framework's New create the window.

#include "framework/app/WinApp.h"

class CRavoApp : public CWinApp {
public:
    CRavoApp();
    ~CRavoApp() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    bool InitInstance() override;

    // Shows the About box.
    void OnAppAbout();
};

// The one application object (in the program only).
extern CRavoApp theApp;
