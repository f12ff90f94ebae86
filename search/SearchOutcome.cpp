#include "search/SearchOutcome.h"

#include "framework/wnd/AfxApp.h"

void PostSearchOutcome(SearchOutcome outcome) {
    // The result of posting is ignored: without a main window the outcome goes nowhere.
    AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, static_cast<LPARAM>(outcome));
}
