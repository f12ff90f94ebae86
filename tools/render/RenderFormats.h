#pragma once
// The formats --render writes, one row each: the extensions that ask for it, what the help
// says of it, its writer, and which of the options that dress a picture it takes. Messages,
// the help, the manual page and the completion list the formats from here.

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct RenderOptions;
struct ResultLayout;
struct SearchPicture;

// What a writer gets: the search, the checked options, and the drawing laid out (a writer may
// take it).
struct RenderJob {
    const SearchPicture& picture;
    const RenderOptions& options;
    ResultLayout& layout;
};

// The file's bytes; on failure nothing, with the reason in *error.
using RenderWriter = std::optional<std::string> (*)(RenderJob& job, std::string* error);

struct RenderFormat {
    std::string_view name;       // "PNG", as messages name it
    std::string_view extension;  // ".png", in any case
    std::string_view alias;      // another extension that asks for it, or empty
    std::string_view says;       // what the help and the manual page say of it
    RenderWriter write;
    std::span<const std::string_view> takes;  // the options that dress it ("--scale")

    bool Takes(std::string_view option) const;
};

// Every format, in the order the help lists them.
std::span<const RenderFormat> RenderFormats();

// The format of a picture on standard output, or in a FIFO or device whose name does not
// name one.
const RenderFormat& StreamFormat();

// The format of a page (FILE.html): the replay page of a search, and the page of the table by
// depth.
const RenderFormat& PageFormat();
