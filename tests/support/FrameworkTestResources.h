#pragma once
// The small resource set the framework's own tests run with: no text, menu or id of the
// program's, so that these tests show the framework works from whatever set it is given.

#include "framework/base/AfxTypes.h"

inline constexpr UINT IDR_TEST_FRAME = 200;      // frame: menu, icon-less, document strings
inline constexpr UINT ID_TEST_COMMAND = 300;     // a command with a prompt and a tooltip
inline constexpr UINT IDS_TEST_IDLE_OVERRIDE = 301;

inline constexpr const char* kTestDocName = "试验文档";
inline constexpr const char* kTestWindowTitle = "框架试验";
