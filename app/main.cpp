// Starts the Qt application and hands over to the framework, which runs the application object.

#include "framework/app/ConsoleSwitches.h"
#include "framework/app/GuiStart.h"
#include "framework/app/QtTranslation.h"
#include "framework/app/WinApp.h"
#include "res/Version.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // --help, --version and the like print and end, also where no display is available.
    if (const auto code = AfxHandleConsoleSwitches(argc, argv)) return *code;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    // Without a display this ends with one line and status 1.
    const auto application =
        AfxStartGuiApplication(argc, argv, AfxExeName(argc > 0 ? argv[0] : nullptr));
    // Without the file Qt's own buttons stay in English; the program runs all the same.
    AfxLoadQtTranslation();
    return AfxWinMain(argc, argv);
}
