/*
 * Bit flags meant to be joined with |, with two ready-made combinations for bars at the top and
 * bottom edges.
 */
#pragma once
// Style bits of control bars and windows, as the program passes them to CToolBar::CreateEx,
// CStatusBar::Create and EnableDocking.

#include "framework/base/AfxTypes.h"
#include "framework/base/WindowStyles.h"

using DWORD = std::uint32_t;

inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
// The four alignment bits together: 0x1000 | 0x2000 | 0x4000 | 0x8000.
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
// The border goes on the side opposite the alignment: 0x2000 | 0x0800 gives 0x2800.
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;

// Same value as CBRS_BORDER_BOTTOM, so the two must not share one style word.
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
