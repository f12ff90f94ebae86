// The yardstick: a minimal Qt main window with the program's Chinese menu bar in the default
// font (so it pays for the CJK font as the program does) and the program's default window
// size (so it paints and sends as many pixels), ended after its first paint.

#include "bench/FirstPaint.h"

#include <QLabel>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitAfterFirstPaint probe;
    application.installEventFilter(&probe);
    QMainWindow window;
    for (const char* title : {"文件(&F)", "查看(&V)", "帮助(&H)"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title));
    }
    window.setCentralWidget(new QLabel(QStringLiteral("8")));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
