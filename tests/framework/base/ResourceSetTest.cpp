// The framework reads a program's resources only through the registered set, and supplies its
// own strings where the program has none. These tests run with the framework tests' small set.

#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "tests/support/FrameworkTestResources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Checks the order in which resource strings are looked up: first in the program's registered set,
// then among the framework's own texts, and otherwise nothing. A table drives the string lookups,
// and a fixture unregisters the set to show what is left without a program. The registered set is
// shared by the whole process, so that fixture must put it back.
struct StringCase {
    const char* name;
    UINT id;
    // No value means that neither the program nor the framework has a string for the id.
    std::optional<std::string_view> text;
};

const StringCase kStringCases[] = {
    {"ProgramString", ID_TEST_COMMAND, "运行试验命令\n试验"},
    {"ProgramOverridesFrameworkText", ID_APP_EXIT, "结束试验"},
    {"IdlePromptFromFramework", AFX_IDS_IDLEMESSAGE, "就绪"},
    {"IntegerMessageFromFramework", AFX_IDP_PARSE_INT, "请键入一个整数。"},
    {"OpenFailureFromFramework", AFX_IDP_FAILED_TO_OPEN_DOC, "打开文档失败。"},
    {"CreateFailureFromFramework", AFX_IDP_FAILED_TO_CREATE_DOC, "建立空文档失败。"},
    {"CapsIndicatorFromFramework", ID_INDICATOR_CAPS, "大写"},
    {"ToolBarPromptFromFramework", ID_VIEW_TOOLBAR, "显示或隐藏工具栏"},
    {"UnknownId", 4242, std::nullopt},
};

class ResourceStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(ResourceStrings, ComeFromTheProgramFirstThenFromTheFramework) {
    EXPECT_EQ(LoadResString(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lookup, ResourceStrings, ::testing::ValuesIn(kStringCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Restores the test set whatever a test registered meanwhile.
class WithoutProgramResources : public ::testing::Test {
protected:
    void SetUp() override {
        // The address is kept, not a copy, so TearDown registers the same object again.
        m_saved = &AfxGetResourceSet();
        AfxSetResourceSet(nullptr);
    }
    void TearDown() override { AfxSetResourceSet(m_saved); }

private:
    const AfxResourceSet* m_saved = nullptr;
};

// Without a set, the table lookups return an empty result or a null pointer, and a string that
// only the program had gives no value.
TEST_F(WithoutProgramResources, FrameworkTextsRemainAndProgramTablesAreEmpty) {
    EXPECT_EQ(LoadResString(AFX_IDS_IDLEMESSAGE), "就绪");
    EXPECT_EQ(LoadResString(ID_TEST_COMMAND), std::nullopt);
    EXPECT_TRUE(CommandTable().empty());
    EXPECT_EQ(FindCommandDef(ID_APP_EXIT), nullptr);
    EXPECT_TRUE(LoadMenuDef(IDR_TEST_FRAME).empty());
    EXPECT_EQ(LoadToolBarDef(IDR_TEST_FRAME), nullptr);
    EXPECT_TRUE(LoadIconDef(IDR_TEST_FRAME).empty());
    EXPECT_EQ(LoadDialogTemplate(IDR_TEST_FRAME), nullptr);
}

TEST(ResourceSet, CommandRowsAndStringsComeFromTheRegisteredSet) {
    const CommandDef* row = FindCommandDef(ID_TEST_COMMAND);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shortcut, "Ctrl+E");
    const CommandStrings strings = LoadCommandStrings(ID_TEST_COMMAND);
    // The program's string is split at its newline, the prompt before it and the tooltip after it.
    // The text for ID_APP_EXIT has no newline, so its tooltip below is empty.
    EXPECT_EQ(strings.prompt, "运行试验命令");
    EXPECT_EQ(strings.tooltip, "试验");
    EXPECT_EQ(LoadCommandStrings(ID_APP_EXIT).tooltip, "");
    EXPECT_EQ(LoadMenuDef(IDR_TEST_FRAME).size(), 2u);
}

}  // namespace
