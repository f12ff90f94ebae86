#pragma once
// Where --render writes, and what: the file's name says the format, "-" means standard output.

#include <string_view>

struct RenderFormat;

// Whether the picture named so goes to standard output ("-" or "/dev/stdout"), as a PNG.
bool IsStandardOutputName(std::string_view path);

// Whether the path is an existing FIFO or device: without an extension that names a format,
// it gets a PNG, as standard output does.
bool IsSpecialFile(std::string_view path);

// The format the name asks for (RenderFormats.h), by its extension in any case; a PNG for
// standard output or a FIFO or device without one of those; nullptr for another name.
const RenderFormat* RenderFormatOf(std::string_view path);
