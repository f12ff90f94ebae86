#include "framework/msg/CmdTarget.h"
#include "framework/msg/CmdUI.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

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
    CCmdUI ui(kBaseOnly);
    EXPECT_TRUE(target.OnCmdMsg(kBaseOnly, &ui));
    EXPECT_EQ(ui.GetCheck(), 1);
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

}  // namespace
