#pragma once
// Drawing into a picture file, for programs without a window: the drawing code gets a canvas
// (a device context and small notes) over a white page of the given size, and the page is
// encoded as PNG, SVG or PDF, or a drawing is laid on pages of paper in a PDF. In SVG and PDF
// the texts stay texts.

#include "framework/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CDC;
class WindowlessApplication;

enum class PictureFormat { Png, Svg, Pdf };

enum class Paper { A4, Letter };

// The pixel size of the small font of notes.
inline constexpr int kNoteFontPixels = 9;

// Whether the file name ends with the extension (".png"), in any case.
bool HasExtension(std::string_view fileName, std::string_view extension);

// The format that a file name's extension names (".png", ".svg", ".pdf", in any case);
// nothing for any other name.
std::optional<PictureFormat> PictureFormatOf(std::string_view fileName);

// The texts of pictures need a GUI application for their fonts: this keeps a windowless one
// while it lives, when none runs, so that texts can be measured before the picture is drawn.
class CPictureFonts {
public:
    CPictureFonts();
    ~CPictureFonts();
    CPictureFonts(const CPictureFonts&) = delete;
    CPictureFonts& operator=(const CPictureFonts&) = delete;

    // The size of the text in the font of the device context, as every picture draws it.
    CSize TextExtent(std::string_view text) const;

private:
    std::unique_ptr<WindowlessApplication> m_app;
};

// A page being drawn.
class CPictureCanvas {
public:
    virtual ~CPictureCanvas() = default;
    virtual CDC& Dc() = 0;
    // A black text in the small font of notes (kNoteFontPixels), its baseline starting at (x, y) in the device
    // context's units, on no background.
    virtual void Note(int x, int y, std::string_view text) = 0;
    // From now on nothing is drawn outside the rectangle (in the device context's units).
    virtual void ClipTo(const CRect& rect) = 0;
};

using PictureDraw = std::function<void(CPictureCanvas&)>;
using PageDraw = std::function<void(CPictureCanvas&, int page)>;

// The encoded picture, `scale` times the size in pixels for a PNG (1 to 4); on failure
// nothing, with the reason in *error. Starts a windowless GUI application when none runs.
std::optional<std::string> AfxRenderPicture(PictureFormat format, CSize size,
                                            const PictureDraw& draw, std::string* error,
                                            int scale = 1);

// The paper's page in points, which are the units of a paper PDF.
CSize AfxPaperSize(Paper paper);

// A PDF of `pages` pages of paper, each drawn with its number from 0; on failure nothing, with
// the reason in *error.
std::optional<std::string> AfxRenderPaperPdf(Paper paper, int pages, const PageDraw& draw,
                                             std::string* error);
