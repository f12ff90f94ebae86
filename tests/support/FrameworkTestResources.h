#pragma once
// The small resource set the framework's own tests run with: no text, menu, template or id of
// the program's, so that these tests show the framework works from whatever set it is given.

#include "framework/base/AfxTypes.h"

inline constexpr UINT IDR_TEST_FRAME = 200;      // frame: menu, icon-less, document strings
inline constexpr UINT ID_TEST_COMMAND = 300;     // a command with a prompt and a tooltip
inline constexpr UINT IDS_TEST_IDLE_OVERRIDE = 301;

// Commands for routing tests, each handled at a different stop of the road.
inline constexpr UINT ID_TEST_EVERYWHERE = 310;
inline constexpr UINT ID_TEST_FROM_DOC = 311;
inline constexpr UINT ID_TEST_FROM_FRAME = 312;
inline constexpr UINT ID_TEST_APP_ONLY = 313;
inline constexpr UINT ID_TEST_DISABLED = 314;

// Dialog templates: a default OK and Cancel over a group of nine push-like radio buttons and a
// second group of one; three edit boxes and an OK that is not the default, without Cancel; a
// note with a default OK.
inline constexpr UINT IDD_TEST_GRID = 210;
inline constexpr UINT IDD_TEST_BOXES = 211;
inline constexpr UINT IDD_TEST_NOTE = 212;
inline constexpr int IDC_TEST_GRID_FIRST = 400;  // 400 to 408, row by row
inline constexpr int IDC_TEST_OTHER_GROUP = 410;
inline constexpr int IDC_TEST_BOX_FIRST = 500;   // 500 to 502
inline constexpr const char* kTestNoteCaption = "试验说明";
inline constexpr const char* kTestCancelText = "取消";

// A message the tests post to their main window.
inline constexpr UINT WM_TEST_POSTED = WM_USER + 7;

inline constexpr const char* kTestDocName = "试验文档";
inline constexpr const char* kTestWindowTitle = "框架试验";
