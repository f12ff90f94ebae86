#pragma once
// How a search ended or why an entry was refused: the code the program's outcome message
// carries, and its boxes show.

#include <cstdint>

enum class SearchOutcome : std::int32_t {
    Found = 0,
    Exhausted = 1,
    GaveUp = 2,
    Mismatch = 3,
    NoBlank = 4,
};
