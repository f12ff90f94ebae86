#include "tools/Picture.h"

#include "framework/wnd/DC.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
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

// The device's units are pixels of a screen of this resolution, so fonts come out the size
// they have in the view and in a PNG.
int ScreenDpi() {
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
}

// The pixel size of the default font where one unit is one screen pixel.
int ScreenFontPixels() {
    QImage image(1, 1, QImage::Format_RGB32);
    const QPainter painter(&image);
    return painter.fontInfo().pixelSize();
}

enum class FontUnits { Device, ScreenPixels };

void Paint(QPaintDevice& device, CSize size, const std::function<void(CDC&)>& draw,
           FontUnits fontUnits = FontUnits::Device) {
    QPainter painter(&device);
    if (fontUnits == FontUnits::ScreenPixels) {
        QFont font = painter.font();
        font.setPixelSize(ScreenFontPixels());
        painter.setFont(font);
    }
    painter.fillRect(0, 0, size.cx, size.cy, Qt::white);
    CDC dc(painter);
    draw(dc);
}

bool EncodePng(QBuffer& buffer, CSize size, const std::function<void(CDC&)>& draw) {
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    Paint(image, size, draw);
    return image.save(&buffer, "PNG");
}

bool EncodeSvg(QBuffer& buffer, CSize size, const std::function<void(CDC&)>& draw) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(ScreenDpi());
    svg.setSize(QSize(size.cx, size.cy));
    svg.setViewBox(QRect(0, 0, size.cx, size.cy));
    Paint(svg, size, draw);
    return buffer.size() > 0;
}

// A PDF page is a whole number of points: one unit is one point, so the page is exactly the
// size, and the font keeps its size in units.
bool EncodePdf(QBuffer& buffer, CSize size, const std::function<void(CDC&)>& draw) {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(size.cx, size.cy), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    Paint(pdf, size, draw, FontUnits::ScreenPixels);
    return buffer.size() > 0;
}

bool Encode(PictureFormat format, QBuffer& buffer, CSize size,
            const std::function<void(CDC&)>& draw) {
    switch (format) {
        case PictureFormat::Png: return EncodePng(buffer, size, draw);
        case PictureFormat::Svg: return EncodeSvg(buffer, size, draw);
        case PictureFormat::Pdf: return EncodePdf(buffer, size, draw);
    }
    return false;
}

bool EndsWith(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
        if (c != suffix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view fileName) {
    if (EndsWith(fileName, ".png")) return PictureFormat::Png;
    if (EndsWith(fileName, ".svg")) return PictureFormat::Svg;
    if (EndsWith(fileName, ".pdf")) return PictureFormat::Pdf;
    return std::nullopt;
}

std::optional<std::string> AfxRenderPicture(PictureFormat format, CSize size,
                                            const std::function<void(CDC&)>& draw,
                                            std::string* error) {
    if (size.cx <= 0 || size.cy <= 0) {
        if (error) *error = "empty picture";
        return std::nullopt;
    }
    const std::unique_ptr<WindowlessApplication> app = EnsureGuiApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!Encode(format, buffer, size, draw)) {
        if (error) *error = "the picture could not be encoded";
        return std::nullopt;
    }
    return buffer.data().toStdString();
}
