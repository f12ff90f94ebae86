// ravo-solve --render FILE.html: the page is well-formed (an XML parser reads all of it), gives
// its script every board the drawing shows with the result view's accessible name, its cells
// and its h, a sentence for each step, the outcome in the words of the program's box, and
// fetches nothing.

#include "draw/ResultBoards.h"
#include "search/described/PuzzleSolver.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/ReplayData.h"
#include "tools/cli/ExitStatus.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kGoal = "1 2 3/4 5 6/7 8 0";

// What an XML parser reads off the page: every href and src, and every element that loads.
std::vector<std::string> References(const std::string& bytes) {
    std::vector<std::string> references;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const char* name : {"href", "src"}) {
            if (attributes.hasAttribute(name)) {
                references.push_back(attributes.value(name).toString().toStdString());
            }
        }
        // A loading element is recorded by its bare tag name, not an address. RefersOnlyToItself
        // wants a leading '#', so one such element fails it, whatever its attributes say.
        for (const char* loads : {"link", "img", "iframe", "object", "embed", "image", "audio"}) {
            if (xml.name() == QLatin1String(loads)) references.push_back(loads);
        }
    }
    // The parser stops at its first error, so without this check the list could be cut short and
    // the test would pass on the part read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return references;
}

// The boards the page's data holds, in drawing order.
struct DrawnBoards {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> cells;  // the numbers in each board's cells, no blank
    std::vector<std::string> heights;
};

DrawnBoards BoardsOf(const QJsonObject& data) {
    DrawnBoards drawn;
    for (const QJsonValue& value : data["boards"].toArray()) {
        const QJsonObject board = value.toObject();
        drawn.names.push_back(Text(board["name"]));
        drawn.heights.push_back(Text(board["h"]));
        // One entry per board, even one without cells, keeps the three vectors parallel: index i
        // is the same board in each.
        drawn.cells.emplace_back();
        for (const QJsonValue& cell : board["cells"].toArray()) {
            const qint64 number = cell.toInteger();
            // The blank is left out here as in ExpectedCells, so 1 2 3/5 7 6/4 0 8 gives 1 2 3 5 7
            // 6 4 8 on both sides.
            if (number != 0) drawn.cells.back().push_back(std::to_string(number));
        }
    }
    return drawn;
}

// The nodes of the search, in list order, after any ending.
struct Search {
    CPuzzleSolver solver;
    std::optional<NodeList> handedOver;

    Search(const std::string& start, const std::string& goal) {
        solver.CreateRoot(B(start), B(goal));
        handedOver = solver.Run();
    }
    // Takes the list Run() returned if there is one, and otherwise the list still in the solver.
    // The reference points into this object, so the Search must outlive it and the node pointers
    // taken from it.
    const NodeList& Nodes() const { return handedOver ? *handedOver : solver.Nodes(); }
};

std::vector<std::string> ExpectedCells(const ShownBoard& board) {
    std::vector<std::string> cells;
    for (std::int32_t value : board.cells.cells) {
        if (value != 0) cells.push_back(std::to_string(value));
    }
    return cells;
}

struct PageCase {
    std::string name;
    std::string start;
    std::string goal;
    ViewMode mode;
    std::vector<std::string> outcomeLines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplayPage : public ::testing::TestWithParam<PageCase> {
protected:
    std::string Write(const PageCase& c) {
        const std::string path = m_dir.filePath("replay.html").toStdString();
        const char* mode = c.mode == ViewMode::Tree ? "tree" : "result";
        // The "--" ends the options, so that a start board beginning with a minus sign, as in
        // ExtremeValuesOutOfReach, is read as a board.
        const CliRun run = RunCli({"--render", path, "--mode", mode, "--", c.start, c.goal});
        // The cases end in different outcomes, so only the usage status is ruled out here; the
        // outcome itself is compared through the page's text.
        EXPECT_NE(run.status, kExitUsage) << run.err;
        EXPECT_EQ(run.err, "");
        return ReadWholeFile(path);
    }

private:
    // Each test gets its own fixture and so its own folder, which is why the fixed name
    // replay.html cannot clash between cases.
    QTemporaryDir m_dir;
};

TEST_P(ReplayPage, GivesEveryBoardOfTheDrawingWithItsNameCellsAndHeight) {
    const PageCase& c = GetParam();
    const PageData read = ReadDescentData(Write(c));
    ASSERT_TRUE(read.wellFormed) << read.error;
    ASSERT_TRUE(read.descent);
    const QJsonObject& data = *read.descent;
    const DrawnBoards page = BoardsOf(data);
    const Search search(c.start, c.goal);
    const std::vector<ShownBoard> boards = BoardsInDrawingOrder(search.Nodes(), c.mode);
    ASSERT_EQ(page.names.size(), boards.size());
    ASSERT_EQ(page.heights.size(), boards.size());
    // The expected h values come from a second solver that only scores and is never run; its start
    // is the goal merely because CreateRoot takes two boards.
    CPuzzleSolver scorer;
    scorer.CreateRoot(B(c.goal), B(c.goal));
    // Repeats the drawing's choice of nodes: all of them for the tree, those on the path for the
    // result. Both lists must keep the same order, because shown[i] supplies the state and h for
    // boards[i]; the size check below guards that indexing.
    std::vector<const CPuzzleNode*> shown;
    for (const auto& node : search.Nodes()) {
        if (c.mode == ViewMode::Tree || node->IsOnPath()) shown.push_back(node.get());
    }
    ASSERT_EQ(shown.size(), boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        const bool dropped = shown[i]->GetState() == NodeState::Duplicate;
        // The page marks a dropped duplicate in its name, which DescribeBoard alone does not do,
        // so the suffix is added here from the node's state.
        EXPECT_EQ(page.names[i], DescribeBoard(boards[i]) + (dropped ? "，重复" : ""));
        EXPECT_EQ(page.cells[i], ExpectedCells(boards[i]));
        const std::int32_t h = scorer.Heuristic(*shown[i]);
        // kNoDistance is a marker, not a distance, and the page shows it as ∞ instead of its
        // number.
        EXPECT_EQ(page.heights[i], h == CPuzzleSolver::kNoDistance ? "h=∞" : "h=" + std::to_string(h));
    }
    // A step is one expansion, shown or not: the deepest node was made by the last. Step 0,
    // the start, has a sentence too.
    std::int32_t deepest = 0;
    for (const auto& node : search.Nodes()) deepest = std::max(deepest, node->GetDepth());
    // With a deepest node at depth 3 the page must hold 4 sentences, for steps 0 to 3. This holds
    // in result mode too, where fewer boards are drawn.
    EXPECT_EQ(data["sentences"].toArray().size(), static_cast<qsizetype>(deepest) + 1);
    EXPECT_EQ(Texts(data["outcome"]), c.outcomeLines);
    EXPECT_EQ(Text(data["count"]), "节点数：" + std::to_string(search.Nodes().size()));
}

TEST_P(ReplayPage, RefersOnlyToItself) {
    // Only fragments within the page pass, such as "#data". An empty href fails as well, while a
    // page with no references at all passes.
    for (const std::string& reference : References(Write(GetParam()))) {
        EXPECT_EQ(reference.substr(0, 1), "#") << reference;
    }
}

const std::vector<std::string> kFoundLines = {"搜索完成", "恭喜恭喜找到结果"};
const std::vector<std::string> kGaveUpLines = {"对不起", "小弟无能，无法找到结果"};
const std::vector<std::string> kExhaustedLines = {"已搜索全部可能性", "Sorry 本题无解."};

// The last two rows put both ends of the 32-bit range on the boards. In the first, two tiles are
// swapped with the blank in place, an odd permutation that no moves can reach; in the second,
// sliding 2147483647 into the blank is the one move needed.
const PageCase kPageCases[] = {
    {"FoundTree", "1 2 3/5 7 6/4 0 8", kGoal, ViewMode::Tree, kFoundLines},
    {"FoundResult", "1 2 3/5 7 6/4 0 8", kGoal, ViewMode::Result, kFoundLines},
    {"GaveUpTree", "5 0 1/7 3 2/8 6 4", kGoal, ViewMode::Tree, kGaveUpLines},
    {"ExhaustedTree", "4 2 8/6 0 1/3 5 7", kGoal, ViewMode::Tree, kExhaustedLines},
    {"ExhaustedResult", "4 2 8/6 0 1/3 5 7", kGoal, ViewMode::Result, kExhaustedLines},
    {"ExtremeValuesOutOfReach", "-2147483648 2147483647 0/1 2 3/4 5 6",
     "2147483647 -2147483648 0/1 2 3/4 5 6", ViewMode::Tree, kExhaustedLines},
    {"ExtremeValuesOnBothBoards", "1 2 3/4 5 6/-2147483648 2147483647 0",
     "1 2 3/4 5 6/-2147483648 0 2147483647", ViewMode::Tree, kFoundLines},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplayPage, ::testing::ValuesIn(kPageCases), NameOfCase());

// The page's input panel holds its boards and its search, and offers to solve a typed board
// only where the build put the engine in the page; where it did not, the panel says so.
TEST(ReplayPagePanel, HoldsThePagesBoardsAndSolvesOnlyWithTheEngine) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("replay.html").toStdString();
    ASSERT_EQ(RunCli({"--render", path, "--", "1 2 3/5 7 6/4 0 8", kGoal}).status, kExitFound);
    QXmlStreamReader xml(QByteArray::fromStdString(ReadWholeFile(path)));
    std::string start, goal, algorithm, error, list;
    bool solveDisabled = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Forgets the list at its end tag, so that a selected option of a later list is not taken
        // for the algorithm.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("select")) {
            list.clear();
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const std::string id = attributes.value("id").toString().toStdString();
        const std::string value = attributes.value("value").toString().toStdString();
        if (xml.name() == QLatin1String("select")) list = id;
        // Values are joined in document order, so the comparison below checks the order of the
        // fields as well as their digits: 1 2 3/5 7 6/4 0 8 must read 123576408.
        if (id.starts_with("start-")) start += value;
        if (id.starts_with("goal-")) goal += value;
        if (list == "algorithm" && attributes.hasAttribute("selected")) algorithm = value;
        // As in HTML, the presence of the attribute disables the button, whatever its value.
        if (id == "solve") solveDisabled = attributes.hasAttribute("disabled");
        // This moves the reader on to the element's end tag, so it comes last, after the
        // attributes have been used. A child element inside would raise a parser error, which the
        // check after the loop reports.
        if (id == "input-error") error = xml.readElementText().toStdString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(start, "123576408");
    EXPECT_EQ(goal, "123456780");
    EXPECT_EQ(algorithm, "described");
    // The build defines the macro as an empty string when it made no engine; the button and the
    // message must then both change together.
    const bool engine = !std::string(RAVO_ENGINE_SCRIPT).empty();
    EXPECT_EQ(solveDisabled, !engine);
    EXPECT_EQ(error, engine ? "" : "这个页面没有嵌入求解引擎：只能回放写入时的搜索。");
}

}  // namespace
