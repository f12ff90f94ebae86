#pragma once
// Where --render writes, and what: the file's name says the format, "-" means standard output.

#include <optional>
#include <string_view>

// What --render writes, by the file's name.
enum class RenderKind { Png, Svg, Pdf, Page };

// Whether the picture named so goes to standard output ("-" or "/dev/stdout"), as a PNG.
bool IsStandardOutputName(std::string_view path);

// Whether the path is an existing FIFO or device: without an extension that names a format,
// it gets a PNG, as standard output does.
bool IsSpecialFile(std::string_view path);

// What the name makes --render write: .png, .svg, .pdf, .html (or .htm) in any case; a PNG for
// standard output or a FIFO or device without one of those; nothing for another name.
std::optional<RenderKind> RenderKindOf(std::string_view path);
