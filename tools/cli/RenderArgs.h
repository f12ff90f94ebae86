#pragma once
// The options of ravo-solve that say what --render writes, taken from the command line.

#include "tools/render/RenderOptions.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Takes args[i] when it is one of these options, moving i past its value. False when it is
// none of them; else true, with the reason in *failure when its value is missing.
bool TakeRenderOption(std::span<const std::string_view> args, std::size_t& i,
                      RenderOptions& options, std::optional<std::string>& failure);

// Checks the options together and reads their values: why they cannot go together, or
// nothing.
std::optional<std::string> CheckRenderOptions(RenderOptions& options);
