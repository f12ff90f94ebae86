/*
 * Holds one main window pointer and title for the whole process, in a static built on first use;
 * the pointer is not owned or cleared here.
 */
#include "framework/wnd/MainWnd.h"

namespace {

struct MainWndState {
    CWnd* mainWnd = nullptr;
    std::string appTitle;
};

MainWndState& State() {
    static MainWndState state;
    return state;
}

}  // namespace

CWnd* AfxGetMainWnd() {
    return State().mainWnd;
}

void AfxSetMainWnd(CWnd* wnd) {
    State().mainWnd = wnd;
}

void AfxSetAppTitle(std::string_view title) {
    State().appTitle = std::string(title);
}

const std::string& AfxGetAppTitle() {
    return State().appTitle;
}
