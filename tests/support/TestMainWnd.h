#pragma once
// A main window for dialog tests: a real widget, registered as the application's main window
// for the test's lifetime, that records every WM_SEARCH_OUTCOME delivered to it.

#include "framework/Wnd.h"
#include "res/ResourceIds.h"

#include <QWidget>

#include <vector>

class TestMainWnd : public CWnd {
public:
    TestMainWnd() {
        auto* widget = new QWidget;
        widget->setGeometry(100, 80, 640, 480);
        widget->show();
        Attach(widget, true);
        AfxSetMainWnd(this);
    }
    ~TestMainWnd() override { AfxSetMainWnd(nullptr); }

    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Message<&TestMainWnd::OnSearchOutcome>(WM_SEARCH_OUTCOME),
        };
        static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnSearchOutcome(WPARAM, LPARAM code) {
        delivered.push_back(code);
        return 0;
    }

    std::vector<LPARAM> delivered;
};
