#pragma once
// The two ways the result drawing shows a search: the move sequence alone, or the whole tree.

#include <cstdint>

enum class ViewMode : std::int32_t { Result = 0, Tree = 1 };
