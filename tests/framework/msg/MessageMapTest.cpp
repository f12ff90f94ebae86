/*
 * Checks how a command target finds the handler for an id by searching message maps that are
 * chained from a derived class to its base. Each test class keeps a table of entries and a map
 * linking to its base's map; the virtual GetMessageMap starts the search at the object's own
 * class. Handlers write to a trace string, which the tests compare with the expected one. OnCmdMsg
 * takes a command when its CCmdUI is null and an update otherwise, while Dispatch is told the kind
 * and code directly and so also reaches messages and notifications. Single ids come first, then
 * entries that cover a range.
 */
#include "framework/msg/CmdTarget.h"
#include "framework/msg/CmdUI.h"
#include "tests/framework/msg/RecordingCmdUI.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Has a command entry in both Base and Derived, so it shows which of the two wins.
constexpr UINT kShared = 10;
constexpr UINT kBaseOnly = 11;
constexpr UINT kDerivedOnly = 12;
constexpr UINT kMessage = WM_USER + 7;

class Base : public CCmdTarget {
public:
    // Static, so that a derived map can name exactly this class's map whatever the type of the
    // object.
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&Base::OnShared>(kShared),
            msgmap::Command<&Base::OnBaseOnly>(kBaseOnly),
            msgmap::UpdateUI<&Base::OnUpdateBaseOnly>(kBaseOnly),
        };
        // Stores the address of the base's function, not its result, so the base map is built only
        // when first asked for. The entries are static because the map is used long after this
        // call returns.
        static const MessageMap map{&CCmdTarget::GetThisMessageMap, kEntries};
        return &map;
    }
    // Every class with its own map must override this, or the search would start at its base and
    // miss its entries.
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    std::string trace;

private:
    void OnShared() { trace += "Base::Shared "; }
    void OnBaseOnly() { trace += "Base::BaseOnly "; }
    // Leaves the trace alone, so an empty trace after an update proves that no command ran.
    void OnUpdateBaseOnly(CCmdUI* ui) { ui->SetCheck(1); }
};

class Derived : public Base {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&Derived::OnShared>(kShared),
            msgmap::Command<&Derived::OnDerivedOnly>(kDerivedOnly),
            msgmap::Message<&Derived::OnMessage>(kMessage),
        };
        static const MessageMap map{&Base::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    // Not virtual: it merely hides Base::OnShared. That it wins comes from the order of the map
    // search, not from virtual dispatch.
    void OnShared() { trace += "Derived::Shared "; }
    void OnDerivedOnly() { trace += "Derived::DerivedOnly "; }
    // Weighs the parameters differently, so swapped ones are noticed: 3 and 4 give 304, the other
    // way round 403.
    LRESULT OnMessage(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w) * 100 + l; }
};

struct RouteCase {
    const char* name;
    UINT id;
    // Checked apart from the trace, so a handler that ran but was reported as unhandled would
    // still fail.
    bool handled;
    const char* trace;
};

class CommandLookup : public ::testing::TestWithParam<RouteCase> {};

TEST_P(CommandLookup, MostDerivedEntryWinsAndBaseEntriesAreInherited) {
    Derived target;
    EXPECT_EQ(target.OnCmdMsg(GetParam().id, nullptr), GetParam().handled);
    EXPECT_EQ(target.trace, GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(Ids, CommandLookup,
                         ::testing::ValuesIn(std::vector<RouteCase>{
                             {"Shared", kShared, true, "Derived::Shared "},
                             {"BaseOnly", kBaseOnly, true, "Base::BaseOnly "},
                             {"DerivedOnly", kDerivedOnly, true, "Derived::DerivedOnly "},
                             {"Unknown", 999, false, ""},
                         }),
                         NameOfCase());

TEST(MessageMap, UpdateEntriesAreSeparateFromCommandEntries) {
    Derived target;
    RecordingCmdUI ui(kBaseOnly);
    EXPECT_TRUE(target.OnCmdMsg(kBaseOnly, &ui));
    EXPECT_EQ(ui.check, 1);
    EXPECT_EQ(target.trace, "");  // the update ran, not the command
    // This id has a command entry but no update entry, so the update must report false and not
    // fall back to the command.
    CCmdUI none(kDerivedOnly);
    EXPECT_FALSE(target.OnCmdMsg(kDerivedOnly, &none));
}

TEST(MessageMap, MessageEntriesPassParametersAndResult) {
    Derived target;
    LRESULT result = 0;
    EXPECT_TRUE(target.Dispatch(EntryKind::Message, kMessage, 0, MsgArgs{3, 4, nullptr}, &result));
    EXPECT_EQ(result, 304);
    // The neighbouring message number has no entry in either class.
    EXPECT_FALSE(target.Dispatch(EntryKind::Message, kMessage + 1, 0, MsgArgs{}, &result));
}

// ---- Range entries: one entry for a run of ids, the handler gets the id.

constexpr UINT kCommandFirst = 20;
constexpr UINT kCommandLast = 29;
constexpr UINT kClickFirst = 40;
constexpr UINT kClickLast = 49;
// A notification code other than BN_CLICKED, used to show that a click range ignores it.
constexpr UINT kOtherCode = 5;

class RangeBase : public CCmdTarget {
public:
    static const MessageMap* GetThisMessageMap() {
        // Commands and updates cover the same ids, 20 to 29, and are told apart by the kind of
        // entry alone.
        static constexpr MapEntry kEntries[] = {
            msgmap::CommandRange<&RangeBase::OnCommand>(kCommandFirst, kCommandLast),
            msgmap::ClickedRange<&RangeBase::OnClicked>(kClickFirst, kClickLast),
            msgmap::UpdateCommandRange<&RangeBase::OnUpdate>(kCommandFirst, kCommandLast),
        };
        static const MessageMap map{&CCmdTarget::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Writes the id it was given, so the trace shows which id of the range arrived and not just
    // that the range matched.
    void OnCommand(UINT id) { trace += "Base::Command " + std::to_string(id) + " "; }
    void OnClicked(UINT id) { trace += "Base::Clicked " + std::to_string(id) + " "; }
    void OnUpdate(CCmdUI* ui) { trace += "Base::Update " + std::to_string(ui->m_nID) + " "; }

    std::string trace;
};

// Single entries that hide one id of each base range, and an update range that hides the
// part of the base's update range from 27 to 28.
class RangeDerived : public RangeBase {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&RangeDerived::OnCommand25>(25),
            msgmap::Clicked<&RangeDerived::OnClicked49>(kClickLast),
            msgmap::UpdateCommandRange<&RangeDerived::OnUpdateHigh>(27, 28),
        };
        // Ids that match no entry here go on to the base: command 23 misses the single entry 25
        // and is found in the base's range 20 to 29.
        static const MessageMap map{&RangeBase::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    void OnCommand25() { trace += "Derived::Command25 "; }
    void OnClicked49() { trace += "Derived::Clicked49 "; }
    void OnUpdateHigh(CCmdUI* ui) {
        trace += "Derived::UpdateHigh " + std::to_string(ui->m_nID) + " ";
        // The base's update handler sets no check, so the check mark also tells which of the two
        // ran.
        ui->SetCheck(1);
    }
};

struct RangeCase {
    const char* name;
    EntryKind kind;
    // 0 for commands, the notification code for clicks.
    UINT code;
    UINT id;
    const char* trace;  // "" when nothing handles it
};

class RangeLookup : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeLookup, CoversItsIdsFromFirstToLastUnlessADerivedEntryHidesOne) {
    const RangeCase& c = GetParam();
    RangeDerived target;
    // The expected trace also gives the expected result: "" means Dispatch must return false,
    // anything else true.
    EXPECT_EQ(target.Dispatch(c.kind, c.code, c.id, MsgArgs{}), *c.trace != '\0');
    EXPECT_EQ(target.trace, c.trace);
}

constexpr EntryKind kCommand = EntryKind::Command;
constexpr EntryKind kNotify = EntryKind::Notify;

// Each range is tried at its ends and one id outside them, such as 19 and 30 for commands. The
// last three rows show that kind, code and id must all match: id 41 lies in the click range but
// fails with another code.
INSTANTIATE_TEST_SUITE_P(
    Ids, RangeLookup,
    ::testing::ValuesIn(std::vector<RangeCase>{
        {"CommandFirstId", kCommand, 0, kCommandFirst, "Base::Command 20 "},
        {"CommandInside", kCommand, 0, 23, "Base::Command 23 "},
        {"CommandLastId", kCommand, 0, kCommandLast, "Base::Command 29 "},
        {"CommandBelowTheRange", kCommand, 0, kCommandFirst - 1, ""},
        {"CommandAboveTheRange", kCommand, 0, kCommandLast + 1, ""},
        {"CommandHiddenByADerivedEntry", kCommand, 0, 25, "Derived::Command25 "},
        {"ClickFirstId", kNotify, BN_CLICKED, kClickFirst, "Base::Clicked 40 "},
        {"ClickLastIdHiddenByADerivedEntry", kNotify, BN_CLICKED, kClickLast,
         "Derived::Clicked49 "},
        {"ClickBeforeTheRange", kNotify, BN_CLICKED, kClickFirst - 1, ""},
        {"ClickAfterTheRange", kNotify, BN_CLICKED, kClickLast + 1, ""},
        {"OtherNotificationInTheRange", kNotify, kOtherCode, 41, ""},
        {"ClickIdAsACommand", kCommand, 0, kClickFirst, ""},
        {"CommandIdAsAClick", kNotify, BN_CLICKED, kCommandFirst, ""},
    }),
    NameOfCase());

// Update ranges: the handler gets the CCmdUI of the id being updated.
struct UpdateCase {
    const char* name;
    UINT id;
    const char* trace;  // "" when nothing updates it
};

class UpdateRangeLookup : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateRangeLookup, CoversItsIdsFromFirstToLastUnlessADerivedRangeHidesSome) {
    const UpdateCase& c = GetParam();
    RangeDerived target;
    CCmdUI ui(c.id);
    // The CCmdUI makes this an update, so the command entries for the same ids must stay silent.
    EXPECT_EQ(target.OnCmdMsg(c.id, &ui), *c.trace != '\0');
    EXPECT_EQ(target.trace, c.trace);
}

// The seams matter most: 26 and 29 stay with the base, while 27 and 28, both ends included, go to
// the derived range.
INSTANTIATE_TEST_SUITE_P(
    Ids, UpdateRangeLookup,
    ::testing::ValuesIn(std::vector<UpdateCase>{
        {"FirstId", kCommandFirst, "Base::Update 20 "},
        {"Inside", 23, "Base::Update 23 "},
        {"JustBelowTheDerivedRange", 26, "Base::Update 26 "},
        {"FirstIdOfTheDerivedRange", 27, "Derived::UpdateHigh 27 "},
        {"LastIdOfTheDerivedRange", 28, "Derived::UpdateHigh 28 "},
        {"LastId", kCommandLast, "Base::Update 29 "},
        {"BelowTheRange", kCommandFirst - 1, ""},
        {"AboveTheRange", kCommandLast + 1, ""},
        {"ClickIdHasNoUpdate", kClickFirst, ""},
    }),
    NameOfCase());

TEST(MessageMap, UpdateRangeSetsTheStateOfTheCommandItUpdatesAndRunsNoCommand) {
    RangeDerived target;
    RecordingCmdUI high(28);
    RecordingCmdUI low(26);
    ASSERT_TRUE(target.OnCmdMsg(28, &high));
    ASSERT_TRUE(target.OnCmdMsg(26, &low));
    EXPECT_EQ(high.check, 1);
    // Both handlers ran, but only the derived one calls SetCheck, so the state of one command does
    // not spill over to the other.
    EXPECT_EQ(low.check, 0);
    EXPECT_EQ(target.trace, "Derived::UpdateHigh 28 Base::Update 26 ");
}

// Uses 25 and 49, the ids RangeDerived hides, to show that the base covers them when nothing
// derived stands in front.
TEST(MessageMap, WithoutTheDerivedEntryTheBaseRangeHandlesTheWholeRange) {
    RangeBase target;
    EXPECT_TRUE(target.Dispatch(EntryKind::Command, 0, 25, MsgArgs{}));
    EXPECT_TRUE(target.Dispatch(EntryKind::Notify, BN_CLICKED, kClickLast, MsgArgs{}));
    EXPECT_EQ(target.trace, "Base::Command 25 Base::Clicked 49 ");
}

TEST(MessageMap, RangeThatEndsBeforeItStartsIsRefused) {
    // The entry is built at run time here, so the exception can be caught. In a constexpr table
    // the same reversed range, 29 to 20, would not compile.
    EXPECT_THROW(msgmap::CommandRange<&RangeBase::OnCommand>(kCommandLast, kCommandFirst),
                 std::invalid_argument);
    EXPECT_THROW(msgmap::UpdateCommandRange<&RangeBase::OnUpdate>(kCommandLast, kCommandFirst),
                 std::invalid_argument);
}

}  // namespace
