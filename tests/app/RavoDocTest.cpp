// The result document: computations through the real input dialogs, what its node list holds
// after each, and that it frees every node it took over exactly once.

#include "tests/app/DocViewFixture.h"

#include "res/ResourceIds.h"
#include "search/described/SearchOutcome.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/Capture.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace {

// With kGoal this start hands over 284 nodes against the 16 of kWorkedStart, so the scrolling test
// can use the two as its larger and smaller range.
constexpr std::string_view kGaveUpStart = "2 1 3/4 5 6/7 8 0";

// Compares nodes by identity: two equal vectors mean the very same objects in the same order, so a
// result rebuilt with equal boards would not match. The pointers own nothing and dangle once the
// list is replaced, so they serve for comparison only.
std::vector<const CPuzzleNode*> Pointers(const NodeList& nodes) {
    std::vector<const CPuzzleNode*> pointers;
    for (const auto& node : nodes) pointers.push_back(node.get());
    return pointers;
}

class RavoDoc : public DocViewTest {
protected:
    using Position = std::pair<int, int>;
    // A pair brings the equality and the printing that the EXPECT macros need.
    Position Scrolled() const {
        const CPoint p = View().GetScrollPosition();
        return {p.x, p.y};
    }
    // The bottom-right-most position the bars allow.
    Position Last() const {
        // The maxima are those of the bars at this moment, so call Settle() after a computation
        // and before this, or the range may still be that of the previous result.
        return {Area()->horizontalScrollBar()->maximum(), Area()->verticalScrollBar()->maximum()};
    }
    // The driver has to exist before the command is sent, because the command runs the dialog
    // modally and control comes back only when the action has closed it. Whether it acted can
    // therefore be checked only afterwards.
    void Complex(ModalDriver::Action action) {
        ModalDriver driver(std::move(action));
        ASSERT_TRUE(Command(ID_COMPLEX_COMPUTE));
        EXPECT_TRUE(driver.Acted()) << "the advanced dialog did not open";
    }
    MessageBoxCapture m_boxes;
};

TEST_F(RavoDoc, TwoConfirmedComputationsLeaveTheSecondResult) {
    Complex(EnterBoards(kWorkedStart, kGoal));
    ASSERT_EQ(Doc().m_listNodes.size(), 16u);
    EXPECT_EQ(Doc().m_listNodes.front()->GetBoard(), B(kWorkedStart));
    EXPECT_EQ(Doc().m_listNodes.back()->GetBoard(), B(kGoal));
    // Start and goal are the same board, so one node is both. A list that was appended to instead
    // of replaced would hold 17.
    Complex(EnterBoards(kGoal, kGoal));
    ASSERT_EQ(Doc().m_listNodes.size(), 1u);
    EXPECT_EQ(Doc().m_listNodes.front()->GetBoard(), B(kGoal));
    EXPECT_TRUE(Doc().m_listNodes.front()->IsOnPath());
}

// The goal stays with the result, so that a mode that labels its boards with their h can
// compute them; a cancel keeps both, an Exhausted search keeps the goal of its empty result.
TEST_F(RavoDoc, KeepsTheGoalOfTheLastConfirmedComputation) {
    constexpr std::string_view kOtherGoal = "1 2 3/4 5 6/8 7 0";
    Complex(EnterBoards(kWorkedStart, kGoal));
    EXPECT_EQ(Doc().m_goal, B(kGoal));
    Complex(EnterBoards(kGoal, kOtherGoal));
    EXPECT_EQ(Doc().m_goal, B(kOtherGoal));
    Complex(PressEscape());
    EXPECT_EQ(Doc().m_goal, B(kOtherGoal));
    // Going back to kGoal makes this step tell: if an empty result left the goal alone, kOtherGoal
    // would still be there.
    Complex(EnterBoards(kExhaustedStart, kGoal));
    EXPECT_TRUE(Doc().m_listNodes.empty());
    EXPECT_EQ(Doc().m_goal, B(kGoal));
}

TEST_F(RavoDoc, CancelledComputationKeepsTheResultAndStillUpdatesTheViewsOnce) {
    Complex(EnterBoards(kWorkedStart, kGoal));
    const std::vector<const CPuzzleNode*> before = Pointers(Doc().m_listNodes);
    // Taken after the first computation, so that only the update caused by the cancel is counted.
    const int updates = View().updates;
    Complex(PressEscape());
    EXPECT_EQ(Pointers(Doc().m_listNodes), before);
    EXPECT_EQ(View().updates, updates + 1);
    Settle();
    EXPECT_EQ(View().GetTotalSize(), (CSize{360, 440})) << "still drawn";
}

TEST_F(RavoDoc, ExhaustedSearchEmptiesTheListAndPostsItsOutcome) {
    // Created ahead of both computations, so the codes below come in order: Found from the first,
    // Exhausted from the second.
    PostCapture posts;
    Complex(EnterBoards(kWorkedStart, kGoal));
    Complex(EnterBoards(kExhaustedStart, kGoal));
    EXPECT_TRUE(Doc().m_listNodes.empty());
    EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME),
              (std::vector<LPARAM>{static_cast<LPARAM>(SearchOutcome::Found),
                                   static_cast<LPARAM>(SearchOutcome::Exhausted)}));
}

TEST_F(RavoDoc, GaveUpKeepsTheListTheSearchHandedOver) {
    Complex(EnterBoards(kGaveUpStart, kGoal));
    EXPECT_EQ(Doc().m_listNodes.size(), 284u);
}

TEST_F(RavoDoc, LaterNewRunsTheSimpleDialogAndResetsTheView) {
    Complex(EnterBoards(kWorkedStart, kGoal));
    Settle();
    // Getting the same document back shows that New reuses it and makes no second one.
    EXPECT_EQ(New(PressOk()), &Doc());
    ASSERT_EQ(Doc().m_listNodes.size(), 1u) << "both boards open ordered";
    // This has to be read before Settle(): 100 by 100 is the size set by the initial update, and
    // the pending events then replace it with the 150 by 90 of the single board.
    EXPECT_EQ(View().GetTotalSize(), (CSize{100, 100}));
    Settle();
    EXPECT_EQ(View().GetTotalSize(), (CSize{150, 90}));
}

// The complex command keeps the scroll position, cut back only as far as the new range
// demands; New goes back to the top-left corner.
TEST_F(RavoDoc, ComplexKeepsTheScrollPositionWithinTheNewRangeAndNewGoesToTheTopLeft) {
    // Small enough that both trees overflow the window in both directions; otherwise the maxima
    // would be 0 and there would be nothing to cut back.
    Frame().GetWidget()->resize(200, 200);
    Complex(EnterBoards(kGaveUpStart, kGoal));
    Settle();
    const Position far = Last();
    ScrollTo(far.first, far.second);
    ASSERT_EQ(Scrolled(), far);

    Complex(EnterBoards(kGaveUpStart, kGoal));
    Settle();
    EXPECT_EQ(Scrolled(), far) << "same range: the position stays";

    Complex(EnterBoards(kWorkedStart, kGoal));
    Settle();
    const Position last = Last();
    ASSERT_GT(last.first, 0);
    ASSERT_GT(last.second, 0);
    ASSERT_LE(last.first, far.first) << "both trees have rows of four boards";
    ASSERT_LT(last.second, far.second);
    EXPECT_EQ(Scrolled(), last) << "as far as the smaller range allows";

    // Half of the smaller range lies inside the larger one too, so no cutting back can hide a
    // changed position.
    const Position middle{last.first / 2, last.second / 2};
    ScrollTo(middle.first, middle.second);
    Complex(EnterBoards(kGaveUpStart, kGoal));
    Settle();
    EXPECT_EQ(Scrolled(), middle) << "a larger range keeps it";

    EXPECT_EQ(New(PressOk()), &Doc());
    // Checked on both sides of Settle(), so that neither the command nor the events it leaves
    // pending can bring the old position back.
    EXPECT_EQ(Scrolled(), Position(0, 0));
    Settle();
    EXPECT_EQ(Scrolled(), Position(0, 0));
}

TEST_F(RavoDoc, CancelledNewKeepsTheResultAndStillCompletesTheNew) {
    Complex(EnterBoards(kWorkedStart, kGoal));
    Settle();
    const std::vector<const CPuzzleNode*> before = Pointers(Doc().m_listNodes);
    EXPECT_EQ(New(PressEscape()), &Doc());
    EXPECT_EQ(Pointers(Doc().m_listNodes), before);
    EXPECT_EQ(View().GetTotalSize(), (CSize{100, 100})) << "the initial update ran";
}

TEST_F(RavoDoc, OpeningAFileReadsNothingAndShowsNoDialog) {
    Complex(EnterBoards(kWorkedStart, kGoal));
    const std::vector<const CPuzzleNode*> before = Pointers(Doc().m_listNodes);
    // Should a dialog open after all, the driver closes it and the test fails at Acted() instead
    // of waiting for input.
    ModalDriver driver(PressEscape());
    // The running test program is a file certain to exist, and its contents are no result.
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    EXPECT_EQ(m_template->OpenDocumentFile(self.c_str()), &Doc());
    EXPECT_FALSE(driver.Acted());
    EXPECT_EQ(Pointers(Doc().m_listNodes), before);
}

// Counts the destruction of every node made here.
int g_freed = 0;
class CountedNode : public CPuzzleNode {
public:
    // The list deletes its nodes through CPuzzleNode pointers, so the count relies on the base
    // destructor being virtual, which override makes the compiler check.
    ~CountedNode() override { ++g_freed; }
};

NodeList Counted(int n) {
    NodeList nodes;
    for (int i = 0; i < n; ++i) nodes.push_back(std::make_unique<CountedNode>());
    return nodes;
}

TEST(RavoDocOwnership, FreesTakenNodesWhenReplacedAndWhenDestroyed) {
    // The counter is global and the expectations below are running totals: 3, then 3 + 2 = 5, then
    // 5 + 4 = 9. A lower number means a node was kept, a higher one that a node was destroyed too
    // early or twice.
    g_freed = 0;
    auto doc = std::make_unique<CRavoDoc>();
    doc->ReplaceResults(Counted(3));
    EXPECT_EQ(g_freed, 0);
    doc->ReplaceResults(Counted(2));
    EXPECT_EQ(g_freed, 3) << "the first result";
    doc->ReplaceResults(std::nullopt);
    EXPECT_EQ(g_freed, 5) << "an Exhausted search frees the old result";
    EXPECT_TRUE(doc->m_listNodes.empty());
    doc->ReplaceResults(Counted(4));
    doc.reset();
    EXPECT_EQ(g_freed, 9) << "the last result goes with the document";
}

}  // namespace
