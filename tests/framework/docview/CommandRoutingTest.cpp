// Command routing through the frame: the active view's map, then its document's, then the
// frame's own, then the application's; the first handler wins. Recorded as one trace string.

#include "framework/docview/CreateContext.h"
#include "tests/framework/msg/RecordingCmdUI.h"
#include "tests/support/RoutingTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plain numbers: the framework routes any id, whether or not a command table knows it.
struct RoutingIds {
    static constexpr UINT kEverywhere = 1;
    static constexpr UINT kFromDoc = 2;
    static constexpr UINT kFromFrame = 3;
    static constexpr UINT kAppOnly = 4;
    static constexpr UINT kDisabled = 6;
};
// The number left out of RoutingIds; it passes the whole route unhandled and ends as "none|".
constexpr UINT kNobody = 5;

class CommandRouting : public ::testing::Test {
protected:
    // The context supplies the document and the view factory directly, so the route is built
    // without a document template. The frame stays hidden because routing needs no visible window.
    void SetUp() override {
        RouteTrace().clear();
        AfxSetAppTarget(&m_app);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        context.m_newView = [] { return std::make_unique<TraceView<RoutingIds>>(); };
        ASSERT_TRUE(m_frame.LoadFrame(0, &context));
        m_frame.InitialUpdateFrame(&m_doc, FrameShow::Hidden);
    }
    // The application target points at a member of the fixture, so it is cleared before that
    // member is destroyed.
    void TearDown() override { AfxSetAppTarget(nullptr); }

    // Returns the whole trace since it was last cleared, not only this command's part, so
    // successive calls build up one string. A null CCmdUI makes the call a command, not an update.
    std::string Route(UINT id) {
        if (!m_frame.OnCmdMsg(id, nullptr)) RouteTrace() += "none|";
        return RouteTrace();
    }

    // Members are destroyed in reverse order: the frame goes first, while the document and the
    // application are still alive.
    TraceApp<RoutingIds> m_app;
    TraceDoc<RoutingIds> m_doc;
    TraceFrame<RoutingIds> m_frame;
};

TEST_F(CommandRouting, FirstHandlerOnViewDocumentFrameApplicationWins) {
    for (UINT id : {RoutingIds::kEverywhere, RoutingIds::kFromDoc, RoutingIds::kFromFrame, RoutingIds::kAppOnly, kNobody}) {
        Route(id);
    }
    EXPECT_EQ(RouteTrace(), "view|doc|frame|app|none|");
}

TEST_F(CommandRouting, UpdateHandlersTravelTheSameRoute) {
    RecordingCmdUI ui(RoutingIds::kEverywhere);
    EXPECT_TRUE(m_frame.OnCmdMsg(RoutingIds::kEverywhere, &ui));
    // The view's own entry for this id would win as a command, but it does not answer an update,
    // so the search goes on to the document.
    EXPECT_EQ(RouteTrace(), "doc-update|") << "the view has a command entry but no update entry";
    EXPECT_EQ(ui.check, 1);
    CCmdUI none(RoutingIds::kFromFrame);
    EXPECT_FALSE(m_frame.OnCmdMsg(RoutingIds::kFromFrame, &none)) << "commands are not update handlers";
}

TEST_F(CommandRouting, WithoutApplicationTheRouteEndsAtTheFrame) {
    AfxSetAppTarget(nullptr);
    // The frame has no entry for this id, so only the application could have handled it.
    Route(RoutingIds::kAppOnly);
    EXPECT_EQ(RouteTrace(), "none|");
}

TEST_F(CommandRouting, ActiveDocumentIsTheActiveViewsDocument) {
    ASSERT_NE(m_frame.GetActiveView(), nullptr);
    EXPECT_EQ(m_frame.GetActiveDocument(), &m_doc);
    EXPECT_EQ(m_frame.GetActiveView()->GetDocument(), &m_doc);
}

}  // namespace
