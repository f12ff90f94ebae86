#include "tools/render/PictureFonts.h"

#include "framework/wnd/DC.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstdio>

namespace {

// The windowless application's chatter about its environment is no concern of a command-line
// user; only its critical messages get through.
void QuietMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace

// Text needs a GUI application for its fonts; a command-line program has none of its own.
// This one lives while the pictures are made, with the quiet message handler installed
// meanwhile.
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

namespace {

std::unique_ptr<WindowlessApplication> EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    return std::make_unique<WindowlessApplication>();
}

}  // namespace

CPictureFonts::CPictureFonts() : m_app(EnsureGuiApplication()) {}

CPictureFonts::~CPictureFonts() = default;

CSize CPictureFonts::TextExtent(std::string_view text) const {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    return CDC(painter).GetTextExtent(text);
}
