#pragma once
// One routing-trace fixture for the command-routing tests: a view, a document, a frame and an
// application whose handlers append their layer's name to one trace string, so a single string
// shows the whole road a command took ("view|doc|frame|app|"). `Ids` names the commands:
//   Ids::kEverywhere  handled on every layer; the document's update handler checks it
//   Ids::kFromDoc     handled from the document on
//   Ids::kFromFrame   handled from the frame on
//   Ids::kAppOnly     handled only by the application
//   Ids::kDisabled    handled only by the application, whose update handler disables it
// Test files of one program give their `Ids` different names: two types of one name in
// anonymous namespaces of two files look the same to the sanitizer's type check.

#include "framework/base/AfxTypes.h"
#include "framework/msg/CmdUI.h"
#include "framework/docview/Document.h"
#include "framework/docview/FrameWnd.h"
#include "framework/docview/ScrollView.h"
#include "framework/app/WinApp.h"

#include <string>

// The trace every layer writes to.
inline std::string& RouteTrace() {
    static std::string trace;
    return trace;
}

template <class Ids>
class TraceView : public CScrollView {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceView::On>(Ids::kEverywhere),
        };
        static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDraw(CDC* /*pDC*/) override {}
    void On() { RouteTrace() += "view|"; }
};

template <class Ids>
class TraceDoc : public CDocument {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceDoc::On>(Ids::kEverywhere),
            msgmap::Command<&TraceDoc::On>(Ids::kFromDoc),
            msgmap::UpdateUI<&TraceDoc::OnUpdate>(Ids::kEverywhere),
        };
        static const MessageMap map{&CDocument::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { RouteTrace() += "doc|"; }
    void OnUpdate(CCmdUI* ui) {
        RouteTrace() += "doc-update|";
        ui->SetCheck(1);
    }
};

template <class Ids>
class TraceFrame : public CFrameWnd {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceFrame::On>(Ids::kEverywhere),
            msgmap::Command<&TraceFrame::On>(Ids::kFromDoc),
            msgmap::Command<&TraceFrame::On>(Ids::kFromFrame),
        };
        static const MessageMap map{&CFrameWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { RouteTrace() += "frame|"; }
};

template <class Ids>
class TraceApp : public CWinApp {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceApp::On>(Ids::kEverywhere),
            msgmap::Command<&TraceApp::On>(Ids::kFromDoc),
            msgmap::Command<&TraceApp::On>(Ids::kFromFrame),
            msgmap::Command<&TraceApp::On>(Ids::kAppOnly),
            msgmap::Command<&TraceApp::On>(Ids::kDisabled),
            msgmap::UpdateUI<&TraceApp::OnUpdate>(Ids::kDisabled),
        };
        static const MessageMap map{&CWinApp::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { RouteTrace() += "app|"; }
    void OnUpdate(CCmdUI* ui) {
        RouteTrace() += "app-update|";
        ui->Enable(false);
    }
};
