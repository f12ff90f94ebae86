#pragma once
// The head every page of ravo-solve has: the character set, the viewport, the title and the
// page's style, put together from style sheets kept beside the writers as resources.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class CHtmlWriter;

// The resources' texts one after the other, in the order given; nothing when one is missing.
std::optional<std::string> PageParts(std::initializer_list<const char*> resources);

// The <head> with the title and the style sheets given; false when the style could not be
// written.
bool WritePageHead(CHtmlWriter& html, std::string_view title,
                   std::initializer_list<const char*> styleSheets);
