/*
 * Chooses format and destination from an output path. Extensions are tried before the kind of
 * file, so a FIFO named "out.svg" gets SVG, while "-" falls through to StreamFormat and an
 * ordinary "out.txt" gets nullptr.
 */
#include "tools/render/RenderTarget.h"

#include "tools/render/OutputFile.h"
#include "tools/render/Picture.h"
#include "tools/render/RenderFormats.h"

#include <string>

bool IsStandardOutputName(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

bool IsSpecialFile(std::string_view path) {
    return ClassifyOutputPath(std::string(path)) == OutputKind::InPlace;
}

const RenderFormat* RenderFormatOf(std::string_view path) {
    for (const RenderFormat& format : RenderFormats()) {
        if (HasExtension(path, format.extension)) return &format;
        if (!format.alias.empty() && HasExtension(path, format.alias)) return &format;
    }
    if (IsStandardOutputName(path) || IsSpecialFile(path)) return &StreamFormat();
    return nullptr;
}
