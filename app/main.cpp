// Starts the Qt application and hands over to the framework, which runs the application object.

#include "framework/app/ConsoleSwitches.h"
#include "framework/app/QtTranslation.h"
#include "framework/app/WinApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    // --help, --version and the like print and end, also where no display is available.
    if (const auto code = AfxHandleConsoleSwitches(argc, argv)) return *code;
    QApplication application(argc, argv);
    // Without the file Qt's own buttons stay in English; the program runs all the same.
    AfxLoadQtTranslation();
    return AfxWinMain(argc, argv);
}
