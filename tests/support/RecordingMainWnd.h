#pragma once
// A main window for tests: a real widget, registered as the application's main window for the
// test's lifetime, that records the LPARAM of every `Message` delivered to it.

#include "framework/wnd/MainWnd.h"
#include "framework/wnd/Wnd.h"

#include <QWidget>

#include <vector>

template <UINT Message>
class RecordingMainWnd : public CWnd {
public:
    RecordingMainWnd() {
        auto* widget = new QWidget;
        widget->setGeometry(100, 80, 640, 480);
        widget->show();
        Attach(widget, true);
        AfxSetMainWnd(this);
    }
    ~RecordingMainWnd() override { AfxSetMainWnd(nullptr); }

    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Message<&RecordingMainWnd::OnRecorded>(Message),
        };
        static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnRecorded(WPARAM, LPARAM code) {
        delivered.push_back(code);
        return 0;
    }

    std::vector<LPARAM> delivered;
};
