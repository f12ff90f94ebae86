// A command from a menu item, toolbar button or shortcut travels view -> document -> frame ->
// application, and the first handler wins; update handlers travel the same road before a menu
// opens. Recorded as one trace string through real actions.

#include "framework/docview/DocTemplate.h"
#include "framework/wnd/CommandActions.h"
#include "tests/support/FrameworkTestResources.h"
#include "tests/support/RoutingTrace.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Commands of the test resources' command table, so real actions carry them. Named apart from
// the command-routing test's ids: both share one test program, and the trace classes made
// from two types of one name in two files look alike to the sanitizer's type check.
struct ActionIds {
    static constexpr UINT kEverywhere = ID_TEST_EVERYWHERE;
    static constexpr UINT kFromDoc = ID_TEST_FROM_DOC;
    static constexpr UINT kFromFrame = ID_TEST_FROM_FRAME;
    static constexpr UINT kAppOnly = ID_TEST_APP_ONLY;
    static constexpr UINT kDisabled = ID_TEST_DISABLED;
};

class ActionRouting : public ::testing::Test {
protected:
    void SetUp() override {
        RouteTrace().clear();
        AfxWinInit(m_app, {"framework-test"});
        m_template = std::make_unique<CSingleDocTemplate>(
            IDR_TEST_FRAME, [] { return std::make_unique<TraceDoc<ActionIds>>(); },
            [] { return std::make_unique<TraceFrame<ActionIds>>(); },
            [] { return std::make_unique<TraceView<ActionIds>>(); });
        ASSERT_NE(m_template->OpenDocumentFile(nullptr), nullptr);
        RouteTrace().clear();
    }
    void TearDown() override {
        m_template.reset();
        AfxWinTerm(m_app);
    }
    QAction* Action(UINT id) {
        return CommandActions::Of(m_template->GetFrame()->GetWidget())->Find(id);
    }

    TraceApp<ActionIds> m_app;
    std::unique_ptr<CSingleDocTemplate> m_template;
};

TEST_F(ActionRouting, FirstHandlerOnTheRoadWins) {
    for (UINT id : {ActionIds::kEverywhere, ActionIds::kFromDoc, ActionIds::kFromFrame, ActionIds::kAppOnly}) {
        Action(id)->trigger();
        RouteTrace() += "/";
    }
    // Each command is followed by the update of every action (doc-update, app-update).
    EXPECT_EQ(RouteTrace(),
              "view|doc-update|app-update|/"
              "doc|doc-update|app-update|/"
              "frame|doc-update|app-update|/"
              "app|doc-update|app-update|/");
}

TEST_F(ActionRouting, UpdateHandlersRunBeforeAMenuOpensAndSetTheSharedAction) {
    QMenuBar* bar = static_cast<QMainWindow*>(m_template->GetFrame()->GetWidget())->menuBar();
    emit bar->actions().at(1)->menu()->aboutToShow();  // the routing commands' menu
    EXPECT_EQ(RouteTrace(), "doc-update|app-update|");
    EXPECT_TRUE(Action(ActionIds::kEverywhere)->isChecked());
    EXPECT_FALSE(Action(ActionIds::kDisabled)->isEnabled());
}

TEST_F(ActionRouting, CommandDisabledByItsUpdateHandlerDoesNotRun) {
    m_template->GetFrame()->UpdateCommandUI();
    RouteTrace().clear();
    Action(ActionIds::kDisabled)->trigger();
    EXPECT_EQ(RouteTrace(), "");
}

}  // namespace
