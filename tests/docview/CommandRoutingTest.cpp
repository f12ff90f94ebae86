// Command routing through the frame: the active view's map, then its document's, then the
// frame's own, then the application's; the first handler wins. Recorded as one trace string.

#include "framework/CmdUI.h"
#include "framework/CreateContext.h"
#include "framework/DC.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Sends command ids through a real frame, view, document and application target, whose handlers
// each append their own name to this shared string. The fixture clears it, registers the
// application and builds the frame before each test. Route then calls OnCmdMsg on the frame, and
// the order of names in the string shows who handled what.
std::string g_trace;

// Id 1 is handled everywhere, 2 from the document on, 3 from the frame on, 4 only by the
// application, 5 nowhere.
constexpr UINT kAll = 1, kFromDoc = 2, kFromFrame = 3, kAppOnly = 4, kNobody = 5;

class RouteView : public CScrollView {
public:
    // The entries and the map are static because callers keep a pointer to them after the function
    // returns. The map also names the base class's getter, which links it to the inherited
    // entries.
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {msgmap::Command<&RouteView::On>(kAll)};
        static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
        return &map;
    }
    // The virtual getter lets code holding only a base pointer reach this class's own map.
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDraw(CDC* /*pDC*/) override {}
    void On() { g_trace += "view|"; }
};

// kAll has both a command and an update entry here, so the kind of entry must be matched as well
// as the id.
class RouteDoc : public CDocument {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&RouteDoc::On>(kAll),
            msgmap::Command<&RouteDoc::On>(kFromDoc),
            msgmap::UpdateUI<&RouteDoc::OnUpdate>(kAll),
        };
        static const MessageMap map{&CDocument::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "doc|"; }
    void OnUpdate(CCmdUI* ui) {
        g_trace += "doc-update|";
        // The check mark lets the test see that the handler received the caller's own CCmdUI
        // object.
        ui->SetCheck(1);
    }
};

class RouteFrame : public CFrameWnd {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&RouteFrame::On>(kAll),
            msgmap::Command<&RouteFrame::On>(kFromDoc),
            msgmap::Command<&RouteFrame::On>(kFromFrame),
        };
        static const MessageMap map{&CFrameWnd::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "frame|"; }
};

class RouteApp : public CCmdTarget {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&RouteApp::On>(kAll),
            msgmap::Command<&RouteApp::On>(kFromDoc),
            msgmap::Command<&RouteApp::On>(kFromFrame),
            msgmap::Command<&RouteApp::On>(kAppOnly),
        };
        static const MessageMap map{&CCmdTarget::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void On() { g_trace += "app|"; }
};

class CommandRouting : public ::testing::Test {
protected:
    // The context supplies the document and a view factory, so it must be filled before LoadFrame.
    void SetUp() override {
        g_trace.clear();
        AfxSetAppTarget(&m_app);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        context.m_newView = [] { return std::make_unique<RouteView>(); };
        ASSERT_TRUE(m_frame.LoadFrame(0, &context));
        m_frame.InitialUpdateFrame(&m_doc, FrameShow::Hidden);
    }
    // The registered target is a fixture member, so it is withdrawn before that member is
    // destroyed.
    void TearDown() override { AfxSetAppTarget(nullptr); }

    // A null second argument sends a command rather than an update request. The result is the
    // whole trace so far, not just this call's part.
    std::string Route(UINT id) {
        if (!m_frame.OnCmdMsg(id, nullptr)) g_trace += "none|";
        return g_trace;
    }

    // Members are destroyed in reverse order, so the frame goes first, while the document and
    // application still exist.
    RouteApp m_app;
    RouteDoc m_doc;
    RouteFrame m_frame;
};

TEST_F(CommandRouting, FirstHandlerOnViewDocumentFrameApplicationWins) {
    // The trace is not cleared between ids. Each id must add exactly one name; if routing went on
    // after a handler, kAll alone would give "view|doc|frame|app|".
    for (UINT id : {kAll, kFromDoc, kFromFrame, kAppOnly, kNobody}) Route(id);
    EXPECT_EQ(g_trace, "view|doc|frame|app|none|");
}

TEST_F(CommandRouting, UpdateHandlersTravelTheSameRoute) {
    CCmdUI ui(kAll);
    // Passing a CCmdUI asks for update handlers, so the view's command entry for kAll is passed
    // over and the document answers.
    EXPECT_TRUE(m_frame.OnCmdMsg(kAll, &ui));
    EXPECT_EQ(g_trace, "doc-update|") << "the view has a command entry but no update entry";
    EXPECT_EQ(ui.GetCheck(), 1);
    // The frame and the application both have a command entry for this id but no update entry, so
    // the route ends unhandled.
    CCmdUI none(kFromFrame);
    EXPECT_FALSE(m_frame.OnCmdMsg(kFromFrame, &none)) << "commands are not update handlers";
}

TEST_F(CommandRouting, WithoutApplicationTheRouteEndsAtTheFrame) {
    AfxSetAppTarget(nullptr);
    // RouteApp alone handles this id, so once the target is withdrawn nobody is left to answer.
    Route(kAppOnly);
    EXPECT_EQ(g_trace, "none|");
}

TEST_F(CommandRouting, ActiveDocumentIsTheActiveViewsDocument) {
    // This must be an ASSERT, since the view is dereferenced below.
    ASSERT_NE(m_frame.GetActiveView(), nullptr);
    EXPECT_EQ(m_frame.GetActiveDocument(), &m_doc);
    EXPECT_EQ(m_frame.GetActiveView()->GetDocument(), &m_doc);
}

}  // namespace
