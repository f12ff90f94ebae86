#pragma once
// The program's resource numbers: commands, strings and dialog templates. The framework's own
// numbers (standard commands, indicators, bars, its strings) come with framework/AfxRes.h.

#include "framework/base/AfxRes.h"
#include "framework/base/AfxTypes.h"

// Resource number 128 names the menu, accelerators, toolbar, icon and document template.
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_RAVOTYPE = 129;  // the document-type icon

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_SIMPLE_INPUT = 130;
inline constexpr UINT IDD_ADVANCED_INPUT = 132;

// The program's window message: the outcome of a search or the refusal of the advanced dialog,
// posted (never sent) to the main window with WPARAM 0 and the SearchOutcome code in LPARAM.
inline constexpr UINT WM_SEARCH_OUTCOME = WM_USER + 1;

// Outcome strings.
inline constexpr UINT IDS_FOUND = 131;
inline constexpr UINT IDS_EXHAUSTED = 133;
inline constexpr UINT IDS_GAVE_UP = 134;
inline constexpr UINT IDS_MISMATCH = 135;
inline constexpr UINT IDS_NO_BLANK = 136;

// The program's commands; the standard ones (New, Exit, About, the bars) are the framework's.
inline constexpr UINT ID_COMPLEX_COMPUTE = 101;
inline constexpr UINT ID_VIEW_RESULT = 32773;
inline constexpr UINT ID_VIEW_TREE = 32774;
