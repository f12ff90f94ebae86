#include "framework/Picture.h"

#include "framework/DC.h"
#include "framework/QtText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QtGlobal>

#include <cstdio>
#include <memory>

namespace {

// The windowless application's chatter about its environment is no concern of a command-line
// user; only its critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

// Text needs a GUI application for its fonts; a command-line program has none of its own.
// This one lives for one picture, with the quiet message handler installed meanwhile.
class WindowlessApplication {
public:
    WindowlessApplication() : m_previous(qInstallMessageHandler(QuietMessages)) {
        static int argc = 3;
        static char arg0[] = "ravo";
        static char arg1[] = "-platform";
        static char arg2[] = "offscreen";
        static char* argv[] = {arg0, arg1, arg2, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    ~WindowlessApplication() {
        m_app.reset();
        qInstallMessageHandler(m_previous);
    }
    WindowlessApplication(const WindowlessApplication&) = delete;
    WindowlessApplication& operator=(const WindowlessApplication&) = delete;

private:
    QtMessageHandler m_previous;
    std::unique_ptr<QGuiApplication> m_app;
};

std::unique_ptr<WindowlessApplication> EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    return std::make_unique<WindowlessApplication>();
}

QImage Draw(CSize size, const std::function<void(CDC&)>& draw) {
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(painter);
    draw(dc);
    return image;
}

}  // namespace

bool AfxWritePicture(const std::string& path, CSize size, const std::function<void(CDC&)>& draw,
                     std::string* error) {
    if (size.cx <= 0 || size.cy <= 0) {
        if (error) *error = "empty picture";
        return false;
    }
    const std::unique_ptr<WindowlessApplication> app = EnsureGuiApplication();
    const QImage image = Draw(size, draw);
    QSaveFile file(ToQString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = FromQString(file.errorString());
        return false;
    }
    if (!image.save(&file, "PNG") || !file.commit()) {
        if (error) {
            *error = FromQString(file.errorString());
            if (error->empty()) *error = "the PNG could not be written";
        }
        return false;
    }
    return true;
}
