#pragma once
// The framework's own resource numbers: standard commands, status-bar indicators, bar window
// ids and the framework's strings. A program numbers its own resources apart from these.

#include "framework/base/AfxTypes.h"

// Standard commands.
inline constexpr UINT ID_SEPARATOR = 0;
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;

// Status-bar indicators.
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;
inline constexpr UINT ID_INDICATOR_SCRL = 59139;

// Bar child-window ids (the same numbers as the commands that show and hide them).
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;

// Strings. The application title is the program's to give; the others the framework supplies
// (a program may give its own text under the same number).
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61701;
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61702;
inline constexpr UINT AFX_IDP_PARSE_INT = 61704;
// Why a document named on the command line cannot be opened.
inline constexpr UINT AFX_IDP_FILE_NOT_FOUND = 61705;
inline constexpr UINT AFX_IDP_FILE_NOT_REGULAR = 61706;
inline constexpr UINT AFX_IDP_FILE_NOT_READABLE = 61707;
