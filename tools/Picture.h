#pragma once
// Drawing into a picture file, for programs without a window: the drawing code gets a device
// context over a white page of the given size, and the page is encoded as PNG, SVG or PDF.
// In SVG and PDF the texts stay texts.

#include "framework/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CDC;

enum class PictureFormat { Png, Svg, Pdf };

// The format that a file name's extension names (".png", ".svg", ".pdf", in any case);
// nothing for any other name.
std::optional<PictureFormat> PictureFormatOf(std::string_view fileName);

// The encoded picture; on failure nothing, with the reason in *error. Starts a windowless GUI
// application when none runs.
std::optional<std::string> AfxRenderPicture(PictureFormat format, CSize size,
                                            const std::function<void(CDC&)>& draw,
                                            std::string* error);
