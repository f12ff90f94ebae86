#pragma once
// Shortening UTF-8 text for messages, counted in characters and never cut inside one.

#include <cstddef>
#include <string>
#include <string_view>

// The first and last halves of `characters` characters with "…" between, or the whole text
// when it is no longer.
std::string ElideMiddle(std::string_view text, std::size_t characters);
