// The result view driven through the framework: the scroll range after New and after each
// drawing, the mode commands and their check marks, and the same drawing on screen as in an
// image.

#include "tests/app/DocViewFixture.h"

#include "res/ResourceIds.h"
#include "tests/framework/msg/RecordingCmdUI.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/CaseName.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>

#include <optional>

namespace {

// Hands results straight to the document, without a dialog, and looks at the view after its
// repaint. The range is set while drawing, so a check of it normally has to follow Settle.
class RavoView : public DocViewTest {
protected:
    // Takes the list over, so a test that still needs the nodes afterwards has to solve a second
    // time. The null sender means that no view is left out of the update.
    void Show(NodeList nodes) {
        Doc().ReplaceResults(std::move(nodes));
        Doc().UpdateAllViews(nullptr, 0);
        Settle();
    }
    // Grabs the viewport and not the whole scroll area, so scroll bars and frame stay out of the
    // pixel counts.
    QImage Screen() const { return Area()->viewport()->grab().toImage(); }
};

TEST_F(RavoView, StartsEmptyInTreeModeWithRange100x100) {
    EXPECT_TRUE(Doc().m_listNodes.empty());
    EXPECT_EQ(View().m_nViewMode, ViewMode::Tree);
    EXPECT_EQ(View().GetTotalSize(), (CSize{100, 100}));
    // Shows that a paint has already happened, so the white screen below is the outcome of drawing
    // an empty list and not of never drawing.
    EXPECT_GT(View().draws, 0);
    const QImage screen = Screen();
    EXPECT_EQ(CountPixels(screen, screen.rect(), IsWhite), screen.width() * screen.height());
}

TEST_F(RavoView, EachDrawingSetsTheRangeOfItsMode) {
    Show(Solve(kWorkedStart));
    EXPECT_EQ(View().GetTotalSize(), (CSize{360, 440}));
    EXPECT_TRUE(Command(ID_VIEW_RESULT));
    // The command alone does not change the range; the repaint that runs here does, from 360 to
    // 150 wide.
    Settle();
    EXPECT_EQ(View().GetTotalSize(), (CSize{150, 440}));
    // The goal as its own start gives a single board, so the height drops from 440 to 90 while the
    // mode stays Result.
    Show(Solve(kGoal));
    EXPECT_EQ(View().GetTotalSize(), (CSize{150, 90}));
}

TEST_F(RavoView, OnInitialUpdateResetsTheRangeAndShowsTheTopLeftCorner) {
    Frame().GetWidget()->resize(200, 200);
    Show(Solve(kWorkedStart));
    ScrollTo(20, 200);
    // Makes sure the view really moved, or the return to (0, 0) below would prove nothing.
    ASSERT_NE(View().GetScrollPosition(), (CPoint{0, 0}));
    View().OnInitialUpdate();
    EXPECT_EQ(View().GetTotalSize(), (CSize{100, 100}));
    EXPECT_EQ(View().GetScrollPosition(), (CPoint{0, 0}));
    Settle();
    EXPECT_EQ(View().GetTotalSize(), (CSize{360, 440})) << "the repaint sets the range again";
}

TEST_F(RavoView, EmptyListDrawsNothingAndKeepsTheRange) {
    Show(Solve(kWorkedStart));
    const int draws = View().draws;
    Show(NodeList{});
    // A paint did take place, so the unchanged range means that drawing an empty list leaves it
    // alone, not that nothing ran.
    EXPECT_GT(View().draws, draws);
    EXPECT_EQ(View().GetTotalSize(), (CSize{360, 440}));
    const QImage screen = Screen();
    EXPECT_EQ(CountPixels(screen, screen.rect(), IsWhite), screen.width() * screen.height());
}

TEST_F(RavoView, DrawsOnScreenWhatItDrawsInAnImage) {
    // Solved twice because Show gives its list away. The comparison relies on the search building
    // the same tree both times.
    const NodeList nodes = Solve(kWorkedStart);
    Show(Solve(kWorkedStart));
    const QImage image = Render(nodes, ViewMode::Tree);
    // Cropped to the 360 x 440 of the drawing, since the viewport may be larger, and converted
    // because images in different formats need not compare equal.
    EXPECT_EQ(Screen().copy(0, 0, 360, 440).convertToFormat(QImage::Format_RGB32), image);
}

struct ModeStep {
    const char* name;
    UINT command;
    ViewMode mode;
};

// Uses WithParamInterface because RavoView is already a test fixture; TestWithParam would bring in
// a second Test base.
class ModeCommands : public RavoView, public ::testing::WithParamInterface<ModeStep> {};

TEST_P(ModeCommands, SetTheModeAndAlwaysRepaint) {
    Show(Solve(kWorkedStart));
    // Starting once from each mode makes one of the two rounds set a mode that is already set. For
    // the Tree case that is the round starting with ID_VIEW_TREE.
    for (UINT first : {ID_VIEW_TREE, ID_VIEW_RESULT}) {
        Command(first);
        // Works off the repaint of the first command, so that what is counted below comes from the
        // second.
        Settle();
        const int draws = View().draws;
        EXPECT_TRUE(Command(GetParam().command));
        EXPECT_EQ(View().m_nViewMode, GetParam().mode);
        EXPECT_GE(Settle(), 1) << "after " << first << ", also when the mode was already set";
        EXPECT_GT(View().draws, draws);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ModeCommands,
                         ::testing::Values(ModeStep{"Result", ID_VIEW_RESULT, ViewMode::Result},
                                           ModeStep{"Tree", ID_VIEW_TREE, ViewMode::Tree}),
                         NameOfCase());

struct CheckCase {
    const char* name;
    std::optional<UINT> command;  // none: the mode the view starts in
    int resultCheck;
    int treeCheck;
};

class CheckMarks : public RavoView, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckMarks, ExactlyOneModeItemIsCheckedAndBothAreEnabled) {
    if (GetParam().command) Command(*GetParam().command);
    RecordingCmdUI result(ID_VIEW_RESULT);
    RecordingCmdUI tree(ID_VIEW_TREE);
    // Neither 0 nor 1, so an update handler that leaves the check mark alone fails the test
    // instead of passing by a lucky default.
    result.SetCheck(7);
    tree.SetCheck(7);
    ASSERT_TRUE(Frame().OnCmdMsg(ID_VIEW_RESULT, &result));
    ASSERT_TRUE(Frame().OnCmdMsg(ID_VIEW_TREE, &tree));
    EXPECT_EQ(result.check, GetParam().resultCheck);
    EXPECT_EQ(tree.check, GetParam().treeCheck);
    EXPECT_TRUE(result.enabled);
    EXPECT_TRUE(tree.enabled);
}

const CheckCase kCheckCases[] = {
    {"AtStart", std::nullopt, 0, 1},
    {"AfterResult", ID_VIEW_RESULT, 1, 0},
    {"AfterTree", ID_VIEW_TREE, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Modes, CheckMarks, ::testing::ValuesIn(kCheckCases), NameOfCase());

// One command range and one update range serve every mode's command.
TEST_F(RavoView, EveryModeCommandSelectsItsModeAndChecksOnlyItsOwnItem) {
    // Each mode is selected in turn and every item queried after it, so a handler that mixes up
    // two rows of the table is caught.
    for (const ViewModeRow& row : ViewModes()) {
        ASSERT_TRUE(Command(row.command)) << row.word;
        EXPECT_EQ(View().m_nViewMode, row.mode) << row.word;
        for (const ViewModeRow& other : ViewModes()) {
            RecordingCmdUI ui(other.command);
            ASSERT_TRUE(Frame().OnCmdMsg(other.command, &ui)) << other.word;
            EXPECT_EQ(ui.check, other.mode == row.mode ? 1 : 0)
                << other.word << " after " << row.word;
        }
    }
}

TEST_F(RavoView, ModeCarriesOverToTheNextComputation) {
    Command(ID_VIEW_RESULT);
    // New also runs the initial update, which resets range and scroll position; the mode must not
    // be reset with them.
    New(PressOk());
    EXPECT_EQ(View().m_nViewMode, ViewMode::Result);
}

}  // namespace
