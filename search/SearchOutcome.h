#pragma once
// How a search ended or why an entry was refused, as carried by WM_SEARCH_OUTCOME in LPARAM.

#include "framework/base/AfxTypes.h"

#include <cstdint>

enum class SearchOutcome : std::int32_t {
    Found = 0,
    Exhausted = 1,
    GaveUp = 2,
    Mismatch = 3,
    NoBlank = 4,
};

// Posted (never sent) to the main window with WPARAM 0 and the outcome in LPARAM.
inline constexpr UINT WM_SEARCH_OUTCOME = WM_USER + 1;

// Posts the outcome to the application's main window; does nothing without one.
void PostSearchOutcome(SearchOutcome outcome);
