#include "framework/msg/CmdTarget.h"
#include "framework/msg/CmdUI.h"
#include "tests/framework/msg/RecordingCmdUI.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT kShared = 10;
constexpr UINT kBaseOnly = 11;
constexpr UINT kDerivedOnly = 12;
constexpr UINT kMessage = WM_USER + 7;

class Base : public CCmdTarget {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Command<&Base::OnShared>(kShared),
            msgmap::Command<&Base::OnBaseOnly>(kBaseOnly),
            msgmap::UpdateUI<&Base::OnUpdateBaseOnly>(kBaseOnly),
        };
        static const MessageMap map{&CCmdTarget::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    std::string trace;

private:
    void OnShared() { trace += "Base::Shared "; }
    void OnBaseOnly() { trace += "Base::BaseOnly "; }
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
    void OnShared() { trace += "Derived::Shared "; }
    void OnDerivedOnly() { trace += "Derived::DerivedOnly "; }
    LRESULT OnMessage(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w) * 100 + l; }
};

struct RouteCase {
    const char* name;
    UINT id;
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
    CCmdUI none(kDerivedOnly);
    EXPECT_FALSE(target.OnCmdMsg(kDerivedOnly, &none));
}

TEST(MessageMap, MessageEntriesPassParametersAndResult) {
    Derived target;
    LRESULT result = 0;
    EXPECT_TRUE(target.Dispatch(EntryKind::Message, kMessage, 0, MsgArgs{3, 4, nullptr}, &result));
    EXPECT_EQ(result, 304);
    EXPECT_FALSE(target.Dispatch(EntryKind::Message, kMessage + 1, 0, MsgArgs{}, &result));
}

// ---- Range entries: one entry for a run of ids, the handler gets the id.

constexpr UINT kClickFirst = 40;
constexpr UINT kClickLast = 49;
constexpr UINT kOtherCode = 5;

class RangeBase : public CCmdTarget {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::ClickedRange<&RangeBase::OnClicked>(kClickFirst, kClickLast),
        };
        static const MessageMap map{&CCmdTarget::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnClicked(UINT id) { trace += "Base::Clicked " + std::to_string(id) + " "; }

    std::string trace;
};

// A single entry that hides one id of the base range.
class RangeDerived : public RangeBase {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Clicked<&RangeDerived::OnClicked49>(kClickLast),
        };
        static const MessageMap map{&RangeBase::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    void OnClicked49() { trace += "Derived::Clicked49 "; }
};

struct RangeCase {
    const char* name;
    EntryKind kind;
    UINT code;
    UINT id;
    const char* trace;  // "" when nothing handles it
};

class RangeLookup : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeLookup, CoversItsIdsFromFirstToLastUnlessADerivedEntryHidesOne) {
    const RangeCase& c = GetParam();
    RangeDerived target;
    EXPECT_EQ(target.Dispatch(c.kind, c.code, c.id, MsgArgs{}), *c.trace != '\0');
    EXPECT_EQ(target.trace, c.trace);
}

constexpr EntryKind kCommand = EntryKind::Command;
constexpr EntryKind kNotify = EntryKind::Notify;

INSTANTIATE_TEST_SUITE_P(
    Ids, RangeLookup,
    ::testing::ValuesIn(std::vector<RangeCase>{
        {"ClickFirstId", kNotify, BN_CLICKED, kClickFirst, "Base::Clicked 40 "},
        {"ClickLastIdHiddenByADerivedEntry", kNotify, BN_CLICKED, kClickLast,
         "Derived::Clicked49 "},
        {"ClickBeforeTheRange", kNotify, BN_CLICKED, kClickFirst - 1, ""},
        {"ClickAfterTheRange", kNotify, BN_CLICKED, kClickLast + 1, ""},
        {"OtherNotificationInTheRange", kNotify, kOtherCode, 41, ""},
        {"ClickIdAsACommand", kCommand, 0, kClickFirst, ""},
    }),
    NameOfCase());

TEST(MessageMap, WithoutTheDerivedEntryTheBaseRangeHandlesTheWholeRange) {
    RangeBase target;
    EXPECT_TRUE(target.Dispatch(EntryKind::Notify, BN_CLICKED, kClickLast, MsgArgs{}));
    EXPECT_EQ(target.trace, "Base::Clicked 49 ");
}

TEST(MessageMap, RangeThatEndsBeforeItStartsIsRefused) {
    EXPECT_THROW(msgmap::ClickedRange<&RangeBase::OnClicked>(kClickLast, kClickFirst),
                 std::invalid_argument);
}

}  // namespace
