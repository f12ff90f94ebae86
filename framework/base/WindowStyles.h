#pragma once
// Window style bits shared by dialog templates and control bars. The numbers are fixed: the
// program's resource tables are written with them.

#include "framework/base/AfxTypes.h"

inline constexpr UINT WS_POPUP = 0x80000000u;
inline constexpr UINT WS_CHILD = 0x40000000u;
inline constexpr UINT WS_VISIBLE = 0x10000000u;
inline constexpr UINT WS_CAPTION = 0x00C00000u;
inline constexpr UINT WS_BORDER = 0x00800000u;
inline constexpr UINT WS_SYSMENU = 0x00080000u;
inline constexpr UINT WS_GROUP = 0x00020000u;
inline constexpr UINT WS_TABSTOP = 0x00010000u;
