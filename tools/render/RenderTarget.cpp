#include "tools/render/RenderTarget.h"

#include "tools/render/OutputFile.h"
#include "tools/render/Picture.h"

#include <string>

bool IsStandardOutputName(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

bool IsSpecialFile(std::string_view path) {
    return ClassifyOutputPath(std::string(path)) == OutputKind::InPlace;
}

std::optional<RenderKind> RenderKindOf(std::string_view path) {
    if (HasExtension(path, ".html") || HasExtension(path, ".htm")) return RenderKind::Page;
    if (IsStandardOutputName(path)) return RenderKind::Png;
    if (const std::optional<PictureFormat> format = PictureFormatOf(path)) {
        switch (*format) {
            case PictureFormat::Png: return RenderKind::Png;
            case PictureFormat::Svg: return RenderKind::Svg;
            case PictureFormat::Pdf: return RenderKind::Pdf;
        }
    }
    if (IsSpecialFile(path)) return RenderKind::Png;
    return std::nullopt;
}
