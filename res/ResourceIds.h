#pragma once
// Resource numbers: commands, strings, dialog templates and their controls.

#include "framework/AfxTypes.h"

// Resource number 128 names the menu, accelerators, toolbar, icon and document template.
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_RAVOTYPE = 129;  // the document-type icon

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_SIMPLE_INPUT = 130;
inline constexpr UINT IDD_ADVANCED_INPUT = 132;

// Outcome strings.
inline constexpr UINT IDS_FOUND = 131;
inline constexpr UINT IDS_EXHAUSTED = 133;
inline constexpr UINT IDS_GAVE_UP = 134;
inline constexpr UINT IDS_MISMATCH = 135;
inline constexpr UINT IDS_NO_BLANK = 136;

// Commands.
inline constexpr UINT ID_COMPLEX_COMPUTE = 101;
inline constexpr UINT ID_VIEW_RESULT = 32773;
inline constexpr UINT ID_VIEW_TREE = 32774;
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;
inline constexpr UINT ID_SEPARATOR = 0;

// Status-bar indicators.
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;
inline constexpr UINT ID_INDICATOR_SCRL = 59139;

// Bar child-window ids (the same numbers as the commands that show and hide them).
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;

// Framework strings.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDP_PARSE_INT = 61704;
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61701;
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61702;
