#pragma once
// The main window of the program's tests: it records every WM_SEARCH_OUTCOME delivered to it.

#include "search/SearchOutcome.h"
#include "tests/support/RecordingMainWnd.h"

using TestMainWnd = RecordingMainWnd<WM_SEARCH_OUTCOME>;
