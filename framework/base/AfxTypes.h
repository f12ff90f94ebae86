#pragma once
// Basic types and constants shared by every layer of the program. No Qt here.

#include <cstdint>

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_USER = 0x0400;

// Dialog and message-box results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Message-box styles (only the plain OK box is used).
inline constexpr UINT MB_OK = 0x0000;

// Button notification codes.
inline constexpr UINT BN_CLICKED = 0;
