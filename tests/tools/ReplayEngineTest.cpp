// The engine built to WebAssembly as the page writer finds it: embedded exactly where em++
// built it, byte for byte the script the build made, and fit to stand in the page's <script>.

#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayEngine.h"
#include "tests/tools/CliTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The script the build made, or "" in a build without em++ (tests/tools/CMakeLists.txt).
const std::string kBuiltScript = RAVO_ENGINE_SCRIPT;

TEST(ReplayEngine, EmbeddedExactlyWhereTheBuildMadeIt) {
    EXPECT_EQ(EngineEmbedded(), !kBuiltScript.empty());
    EXPECT_EQ(EngineScript().has_value(), !kBuiltScript.empty());
}

TEST(ReplayEngine, EmbedsTheScriptTheBuildMade) {
    if (kBuiltScript.empty()) GTEST_SKIP() << "this build has no WebAssembly engine";
    const std::string built = ReadWholeFile(kBuiltScript);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(EngineScript(), built);
}

TEST(ReplayEngine, ScriptStandsInThePagesScriptElement) {
    if (kBuiltScript.empty()) GTEST_SKIP() << "this build has no WebAssembly engine";
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    EXPECT_TRUE(html.Script(EngineScript().value_or("")));
    EXPECT_TRUE(html.EndPage());
}

}  // namespace
