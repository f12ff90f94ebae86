// A command from a menu item, toolbar button or shortcut travels view -> document -> frame ->
// application, and the first handler wins; update handlers travel the same road before a menu
// opens. Recorded as one trace string through real actions.

#include "framework/CmdUI.h"
#include "framework/CommandActions.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/ScrollView.h"
#include "framework/WinApp.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each handler appends its own name and a bar, so the string reads left to right in the order of
// the calls. It is global because the template builds the document, frame and view itself and the
// tests hold no pointer to them.
std::string g_trace;

// ID_VIEW_RESULT is handled everywhere, ID_COMPLEX_COMPUTE from the document on, ID_VIEW_TREE
// from the frame on, ID_APP_ABOUT only by the application; the application's update handler
// disables ID_FILE_NEW.
class TraceView : public CScrollView {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceView::On>(ID_VIEW_RESULT),
        };
        // The first member names the base class's map function and so links this map to the base's
        // own. The same pattern is repeated in the document, frame and application classes below,
        // each with its own base.
        static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDraw(CDC* /*pDC*/) override {}
    void On() { g_trace += "view|"; }
};

class TraceDoc : public CDocument {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceDoc::On>(ID_VIEW_RESULT),
            msgmap::Command<&TraceDoc::On>(ID_COMPLEX_COMPUTE),
            msgmap::UpdateUI<&TraceDoc::OnUpdate>(ID_COMPLEX_COMPUTE),
        };
        static const MessageMap map{&CDocument::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "doc|"; }
    void OnUpdate(CCmdUI* ui) {
        g_trace += "doc-update|";
        // The check mark lands on the QAction for ID_COMPLEX_COMPUTE, where the menu test reads it
        // back with isChecked().
        ui->SetCheck(1);
    }
};

class TraceFrame : public CFrameWnd {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceFrame::On>(ID_VIEW_RESULT),
            msgmap::Command<&TraceFrame::On>(ID_COMPLEX_COMPUTE),
            msgmap::Command<&TraceFrame::On>(ID_VIEW_TREE),
        };
        static const MessageMap map{&CFrameWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "frame|"; }
};

class TraceApp : public CWinApp {
public:
    static const MessageMap* GetThisMessageMap() {
        // ID_FILE_NEW has both a command and an update entry. If the disabled command did run,
        // "app|" would show in the trace.
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&TraceApp::On>(ID_VIEW_RESULT),
            msgmap::Command<&TraceApp::On>(ID_COMPLEX_COMPUTE),
            msgmap::Command<&TraceApp::On>(ID_VIEW_TREE),
            msgmap::Command<&TraceApp::On>(ID_APP_ABOUT),
            msgmap::Command<&TraceApp::On>(ID_FILE_NEW),
            msgmap::UpdateUI<&TraceApp::OnUpdate>(ID_FILE_NEW),
        };
        static const MessageMap map{&CWinApp::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "app|"; }
    void OnUpdate(CCmdUI* ui) {
        g_trace += "app-update|";
        ui->Enable(false);
    }
};

class ActionRouting : public ::testing::Test {
protected:
    // The application is initialised before the template opens a document, and opening it builds
    // the document, frame and view from the three factories. A failed assertion here makes
    // googletest skip the test body, though TearDown still runs.
    void SetUp() override {
        g_trace.clear();
        AfxWinInit(m_app, {"ravo"});
        m_template = std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, [] { return std::make_unique<TraceDoc>(); },
            [] { return std::make_unique<TraceFrame>(); },
            [] { return std::make_unique<TraceView>(); });
        ASSERT_NE(m_template->OpenDocumentFile(nullptr), nullptr);
        // Drops whatever start-up and the opening of the document recorded, so each test begins
        // with an empty trace.
        g_trace.clear();
    }
    void TearDown() override {
        // The template goes first, while the application is still initialised; the reverse order
        // would release it after AfxWinTerm.
        m_template.reset();
        AfxWinTerm(m_app);
    }
    // Finds the action by command id in the set that belongs to the frame's widget, so the
    // document must already be open.
    QAction* Action(UINT id) {
        return CommandActions::Of(m_template->GetFrame()->GetWidget())->Find(id);
    }

    TraceApp m_app;
    std::unique_ptr<CSingleDocTemplate> m_template;
};

// The ids are chosen so that each one stops a step further along. ID_VIEW_TREE, for example, has
// no entry in the view or the document, so the frame is the first to answer and "frame|" is
// recorded. The slash added after each trigger keeps the four commands apart.
TEST_F(ActionRouting, FirstHandlerOnTheRoadWins) {
    for (UINT id : {ID_VIEW_RESULT, ID_COMPLEX_COMPUTE, ID_VIEW_TREE, ID_APP_ABOUT}) {
        Action(id)->trigger();
        g_trace += "/";
    }
    // Each command is followed by the update of every action (doc-update, app-update).
    EXPECT_EQ(g_trace,
              "view|doc-update|app-update|/"
              "doc|doc-update|app-update|/"
              "frame|doc-update|app-update|/"
              "app|doc-update|app-update|/");
}

TEST_F(ActionRouting, UpdateHandlersRunBeforeAMenuOpensAndSetTheSharedAction) {
    // The cast is unchecked and relies on the frame's widget being a QMainWindow.
    QMenuBar* bar = static_cast<QMainWindow*>(m_template->GetFrame()->GetWidget())->menuBar();
    // Index 2 is the third top-level menu, so reordering the menu bar changes which menu is tried
    // here. Emitting the signal runs the update handlers without showing the menu.
    emit bar->actions().at(2)->menu()->aboutToShow();
    EXPECT_EQ(g_trace, "doc-update|app-update|");
    EXPECT_TRUE(Action(ID_COMPLEX_COMPUTE)->isChecked());
    EXPECT_FALSE(Action(ID_FILE_NEW)->isEnabled());
}

// UpdateCommandUI lets the application's update handler disable the action, and the trace of that
// update is then cleared. The empty string at the end therefore means that neither the command
// handler nor a further round of updates ran.
TEST_F(ActionRouting, CommandDisabledByItsUpdateHandlerDoesNotRun) {
    m_template->GetFrame()->UpdateCommandUI();
    g_trace.clear();
    Action(ID_FILE_NEW)->trigger();
    EXPECT_EQ(g_trace, "");
}

}  // namespace
