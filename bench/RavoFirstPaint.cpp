// The real program's start-up, ended after its main window's first paint.

#include "app/RavoApp.h"
#include "bench/FirstPaint.h"
#include "framework/app/QtTranslation.h"
#include "framework/app/WinApp.h"

CRavoApp theApp;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    AfxLoadQtTranslation();  // as the program's main does
    ExitAfterFirstPaint probe;
    application.installEventFilter(&probe);
    return AfxWinMain(argc, argv);
}
