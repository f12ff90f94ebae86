// The result view as assistive technology reads it: the boards in drawing order with depth,
// index, path flag and cells, in both modes; the notices when they change; and the keys that
// scroll it.

#include "tests/app/DocViewFixture.h"

#include "framework/access/AccessibleNotice.h"
#include "res/ResourceIds.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/Capture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The README's example: one step from the goal; four nodes, two of them on the path.
constexpr std::string_view kOneStep = "1 2 3/4 5 6/7 0 8";

// Expected texts for kOneStep: the start, then its children with the blank moved up, right and
// left. Rows are joined by a comma, and the 0 is read as 空格. The index counts within a depth, so
// it starts again at 0 for the children.
const std::vector<std::string> kTreeItems = {
    "深度 0，序号 0，在路径上：1 2 3，4 5 6，7 空格 8",
    "深度 1，序号 0，不在路径上：1 2 3，4 空格 6，7 5 8",
    "深度 1，序号 1，在路径上：1 2 3，4 5 6，7 8 空格",
    "深度 1，序号 2，不在路径上：1 2 3，4 5 6，空格 7 8",
};

// Path nodes keep the depth and index they have in the tree: the second item still reads 序号 1
// although it is the only one shown of its depth. Must stay below kTreeItems, which has to be
// initialized first.
const std::vector<std::string> kResultItems = {kTreeItems[0], kTreeItems[2]};

// Reads the view only through its QAccessible interface, as a screen reader would, and compares
// that with the list given to the document.
class ResultAccessible : public DocViewTest {
protected:
    void Show(NodeList nodes) {
        Doc().ReplaceResults(std::move(nodes));
        Doc().UpdateAllViews(nullptr, 0);
        Settle();
    }
    // Asked for anew at each use. Qt keeps the interface for the object, so repeated calls can be
    // compared by pointer, as the parent check does.
    QAccessibleInterface* Iface() const { return QAccessible::queryAccessibleInterface(Area()); }
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int i = 0; i < Iface()->childCount(); ++i) {
            items.push_back(Iface()->child(i)->text(QAccessible::Name).toStdString());
        }
        return items;
    }
    // The path flag is exposed twice, in the item's name and as its selected state; this reads the
    // state, so the two are checked independently.
    std::vector<bool> OnPath() const {
        std::vector<bool> flags;
        for (int i = 0; i < Iface()->childCount(); ++i) {
            flags.push_back(Iface()->child(i)->state().selected != 0);
        }
        return flags;
    }
};

TEST_F(ResultAccessible, EmptyViewIsAnEmptyListNamedAfterTheTree) {
    // Stops here if the area has no interface, since the other helpers dereference it without a
    // check.
    ASSERT_NE(Iface(), nullptr);
    EXPECT_EQ(Iface()->role(), QAccessible::List);
    EXPECT_EQ(Iface()->text(QAccessible::Name).toStdString(), "搜索树");
    EXPECT_EQ(Iface()->childCount(), 0);
}

// Holds a pointer to the expected texts, so these must outlive the cases; the vectors at namespace
// scope do.
struct ModeCase {
    const char* label;
    UINT command;
    const char* name;
    const std::vector<std::string>* items;
    std::vector<bool> onPath;
};

// ctest names the case by its printed value: the label.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds only the parameter interface, because ResultAccessible already is a test fixture.
class ResultAccessibleMode : public ResultAccessible,
                             public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ResultAccessibleMode, ReadsTheBoardsOfTheModeInDrawingOrder) {
    Show(Solve(kOneStep));
    // No Settle follows: name and items have to reflect the new mode at once, not only after the
    // repaint.
    ASSERT_TRUE(Command(GetParam().command));
    EXPECT_EQ(Iface()->text(QAccessible::Name).toStdString(), GetParam().name);
    EXPECT_EQ(Items(), *GetParam().items);
    EXPECT_EQ(OnPath(), GetParam().onPath);
    for (int i = 0; i < Iface()->childCount(); ++i) {
        QAccessibleInterface* item = Iface()->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        // Parent, child and index must agree in both directions, because assistive technology
        // walks the tree either way.
        EXPECT_EQ(item->parent(), Iface());
        EXPECT_EQ(Iface()->indexOfChild(item), i);
        EXPECT_EQ(Iface()->child(i), item) << "an item keeps its interface";
    }
}

// The flags match the texts position by position: in the tree, items 0 and 2 are on the path; the
// result mode has just those two.
const ModeCase kModeCases[] = {
    {"Tree", ID_VIEW_TREE, "搜索树", &kTreeItems, {true, false, true, false}},
    {"Result", ID_VIEW_RESULT, "移动序列", &kResultItems, {true, true}},
};

INSTANTIATE_TEST_SUITE_P(Modes, ResultAccessibleMode, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResultAccessible, LongerResultReadsEveryNodeOfTheList) {
    // A second solve of the same board, kept here because Show gives its own list to the document.
    const NodeList nodes = Solve(kWorkedStart);
    Show(Solve(kWorkedStart));
    ASSERT_EQ(Iface()->childCount(), static_cast<int>(nodes.size()));
    EXPECT_EQ(Items().front(), "深度 0，序号 0，在路径上：1 2 3，5 7 6，4 空格 8");
    // rfind with position 0 tests for a prefix, so only the depth of the last item is compared.
    EXPECT_EQ(Items().back().rfind("深度 " + std::to_string(nodes.back()->GetDepth()), 0), 0u);
}

TEST_F(ResultAccessible, ItemsPastTheEndOfAShorterResultAreNoLongerValid) {
    Show(Solve(kOneStep));
    // The last of the four tree items. The pointer is held across the mode change, as a screen
    // reader may do, so the interface has to stay alive even when its item is gone.
    QAccessibleInterface* last = Iface()->child(3);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isValid());
    ASSERT_TRUE(Command(ID_VIEW_RESULT));
    // Result mode has two items, so index 3 no longer exists. The old interface must answer with
    // invalid, an empty name and index -1 instead of reading past the list.
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(last->text(QAccessible::Name).toStdString(), "");
    EXPECT_EQ(Iface()->indexOfChild(last), -1);
    // Index 2 is the first one past the end of the two items.
    EXPECT_EQ(Iface()->child(2), nullptr);
}

// Catches the accessibility notices sent while it lives.
class Notices {
public:
    Notices() {
        // The hook captures this, so the object must stay where it is while installed. The setter
        // returns the hook that was there before, which the destructor puts back.
        m_previous = AfxSetAccessibleNoticeHook(
            [this](QObject* object, QAccessible::Event type) { m_seen.emplace_back(object, type); });
    }
    ~Notices() { AfxSetAccessibleNoticeHook(std::move(m_previous)); }
    // Tells only whether such a notice was seen, not how often or in what order, so further
    // notices do not disturb a test.
    bool Has(QObject* object, QAccessible::Event type) const {
        return std::find(m_seen.begin(), m_seen.end(), std::make_pair(object, type)) !=
               m_seen.end();
    }

private:
    std::vector<std::pair<QObject*, QAccessible::Event>> m_seen;
    AccessibleNoticeHook m_previous;
};

TEST_F(ResultAccessible, NewResultIsAnnouncedAsNewChildren) {
    // Installed before Show, because the notice is expected from Show itself.
    Notices notices;
    Show(Solve(kOneStep));
    EXPECT_TRUE(notices.Has(Area(), QAccessible::ObjectReorder));
}

TEST_F(ResultAccessible, ComputationThroughTheDialogIsAnnounced) {
    // Local here, since this fixture has no such member. Like the driver, it must be in place
    // before the command runs the search.
    MessageBoxCapture boxes;
    Notices notices;
    ModalDriver driver(EnterBoards(kOneStep, kGoal));
    ASSERT_TRUE(Command(ID_COMPLEX_COMPUTE));
    ASSERT_TRUE(driver.Acted());
    Settle();
    EXPECT_TRUE(notices.Has(Area(), QAccessible::ObjectReorder));
    EXPECT_EQ(Iface()->childCount(), 4);
}

TEST_F(ResultAccessible, ModeChangeIsAnnouncedAsNewNameAndChildren) {
    Show(Solve(kOneStep));
    // Installed after Show, whose own ObjectReorder would otherwise satisfy the check without the
    // mode change sending one.
    Notices notices;
    ASSERT_TRUE(Command(ID_VIEW_RESULT));
    EXPECT_TRUE(notices.Has(Area(), QAccessible::NameChanged));
    EXPECT_TRUE(notices.Has(Area(), QAccessible::ObjectReorder));
}

// ---- Keys -------------------------------------------------------------------------------

enum class Where { Top, Bottom, OneLineDown, OnePageDown };

// The target is a symbol and not a number, because line and page steps are known only once the
// window has its size.
struct KeyCase {
    const char* label;
    Qt::Key key;
    Where where;
};

// ctest names the case by its printed value: the label.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.label;
}

class ResultViewKeys : public ResultAccessible, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ResultViewKeys, KeyScrollsTheView) {
    // Small enough that the result does not fit and the vertical bar gets a range.
    Frame().GetWidget()->resize(200, 200);
    Show(Solve(kWorkedStart));
    QScrollBar* bar = Area()->verticalScrollBar();
    // With a range of one page or less, a page down from the middle would be cut off at the end
    // and look the same as End.
    ASSERT_GT(bar->maximum(), bar->pageStep());
    const int middle = bar->maximum() / 2;
    // From the middle every key has to change the value; from the top, Home would pass without
    // doing anything.
    bar->setValue(middle);
    // keyClick delivers the key straight to the widget, so the focus policy that lets a user reach
    // it by Tab or click is checked separately.
    EXPECT_EQ(Area()->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(Area(), GetParam().key);
    switch (GetParam().where) {
        case Where::Top: EXPECT_EQ(bar->value(), 0); break;
        case Where::Bottom: EXPECT_EQ(bar->value(), bar->maximum()); break;
        case Where::OneLineDown: EXPECT_EQ(bar->value(), middle + bar->singleStep()); break;
        case Where::OnePageDown: EXPECT_EQ(bar->value(), middle + bar->pageStep()); break;
    }
}

const KeyCase kKeyCases[] = {
    {"HomeGoesToTheTop", Qt::Key_Home, Where::Top},
    {"EndGoesToTheBottom", Qt::Key_End, Where::Bottom},
    {"DownArrowScrollsOneLine", Qt::Key_Down, Where::OneLineDown},
    {"PageDownScrollsOnePage", Qt::Key_PageDown, Where::OnePageDown},
};

// The label becomes part of the test's name, so labels must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Keys, ResultViewKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
