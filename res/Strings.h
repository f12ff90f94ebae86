#pragma once
// The string table.

#include "framework/AfxTypes.h"

#include <optional>
#include <string_view>

// The entry with the given number, or nothing when the table has none.
std::optional<std::string_view> LoadResString(UINT id);
