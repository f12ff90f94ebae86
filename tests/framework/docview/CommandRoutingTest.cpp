// Command routing through the frame: the active view's map, then its document's, then the
// frame's own, then the application's; the first handler wins. Recorded as one trace string.

#include "framework/docview/CreateContext.h"
#include "tests/support/RoutingTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plain numbers: the framework routes any id, whether or not a command table knows it.
struct Ids {
    static constexpr UINT kEverywhere = 1;
    static constexpr UINT kFromDoc = 2;
    static constexpr UINT kFromFrame = 3;
    static constexpr UINT kAppOnly = 4;
    static constexpr UINT kDisabled = 6;
};
constexpr UINT kNobody = 5;

class CommandRouting : public ::testing::Test {
protected:
    void SetUp() override {
        RouteTrace().clear();
        AfxSetAppTarget(&m_app);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        context.m_newView = [] { return std::make_unique<TraceView<Ids>>(); };
        ASSERT_TRUE(m_frame.LoadFrame(0, &context));
        m_frame.InitialUpdateFrame(&m_doc, FrameShow::Hidden);
    }
    void TearDown() override { AfxSetAppTarget(nullptr); }

    std::string Route(UINT id) {
        if (!m_frame.OnCmdMsg(id, nullptr)) RouteTrace() += "none|";
        return RouteTrace();
    }

    TraceApp<Ids> m_app;
    TraceDoc<Ids> m_doc;
    TraceFrame<Ids> m_frame;
};

TEST_F(CommandRouting, FirstHandlerOnViewDocumentFrameApplicationWins) {
    for (UINT id : {Ids::kEverywhere, Ids::kFromDoc, Ids::kFromFrame, Ids::kAppOnly, kNobody}) {
        Route(id);
    }
    EXPECT_EQ(RouteTrace(), "view|doc|frame|app|none|");
}

TEST_F(CommandRouting, UpdateHandlersTravelTheSameRoute) {
    CCmdUI ui(Ids::kEverywhere);
    EXPECT_TRUE(m_frame.OnCmdMsg(Ids::kEverywhere, &ui));
    EXPECT_EQ(RouteTrace(), "doc-update|") << "the view has a command entry but no update entry";
    EXPECT_EQ(ui.GetCheck(), 1);
    CCmdUI none(Ids::kFromFrame);
    EXPECT_FALSE(m_frame.OnCmdMsg(Ids::kFromFrame, &none)) << "commands are not update handlers";
}

TEST_F(CommandRouting, WithoutApplicationTheRouteEndsAtTheFrame) {
    AfxSetAppTarget(nullptr);
    Route(Ids::kAppOnly);
    EXPECT_EQ(RouteTrace(), "none|");
}

TEST_F(CommandRouting, ActiveDocumentIsTheActiveViewsDocument) {
    ASSERT_NE(m_frame.GetActiveView(), nullptr);
    EXPECT_EQ(m_frame.GetActiveDocument(), &m_doc);
    EXPECT_EQ(m_frame.GetActiveView()->GetDocument(), &m_doc);
}

}  // namespace
