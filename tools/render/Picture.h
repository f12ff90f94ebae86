#pragma once
// Drawing into a picture file, for programs without a window: the drawing code gets a canvas
// (a device context and small notes) over a white page of the given size, and the page is
// encoded as PNG, SVG or PDF, or a drawing is laid on pages of paper in a PDF. In SVG and PDF
// the texts stay texts.

#include "framework/base/Geometry.h"
#include "tools/render/PictureCanvas.h"

#include <optional>
#include <string>
#include <string_view>


enum class PictureFormat { Png, Svg, Pdf };

enum class Paper { A4, Letter };

// Whether the file name ends with the extension (".png"), in any case.
bool HasExtension(std::string_view fileName, std::string_view extension);

// The encoded picture, `scale` times the size in pixels for a PNG (1 to 4); on failure
// nothing, with the reason in *error. Starts a windowless GUI application when none runs.
std::optional<std::string> EncodePicture(PictureFormat format, CSize size,
                                            const PictureDraw& draw, std::string* error,
                                            int scale = 1);

// The paper's page in points, which are the units of a paper PDF.
CSize PaperSize(Paper paper);

// A PDF of `pages` pages of paper, each drawn with its number from 0; on failure nothing, with
// the reason in *error.
std::optional<std::string> EncodePaperPdf(Paper paper, int pages, const PageDraw& draw,
                                             std::string* error);
