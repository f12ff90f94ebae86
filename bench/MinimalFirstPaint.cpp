// The yardstick: a minimal Qt main window, ended after its first paint.

#include "bench/FirstPaint.h"

#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitAfterFirstPaint probe;
    application.installEventFilter(&probe);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("8")));
    window.show();
    return QApplication::exec();
}
