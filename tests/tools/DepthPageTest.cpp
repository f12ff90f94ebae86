// The page of the searches by depth, written from a table made up by hand: every column of the
// text table in every row; the published figures in the rows of their depths, beside the
// numbers of the column they stand for, "–" where none is published; the chart's one series a
// column on a log scale; the reasons' numbers from the table and the published figures; a page
// that an XML parser reads whole, with nothing to fetch and no script.

#include "tests/support/CaseName.h"
#include "tests/tools/DepthFixture.h"
#include "tools/analysis/PublishedFigures.h"
#include "tools/cli/ByDepthWriter.h"
#include "tools/replay/DepthPage.h"
#include "tools/replay/DepthPageTable.h"
#include "tools/replay/DepthReasons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
// Lengths 0 to 25: every published depth, and one beyond.
constexpr std::size_t kDepths = 26;

const DepthPageContent& Content() {
    static const DepthPageContent content = DepthPageOf(kGoal, MadeUpTable(kDepths));
    return content;
}

const ParsedPage& Page() {
    static const ParsedPage page = [] {
        std::string error;
        const std::optional<std::string> bytes = WriteDepthPage(Content(), &error);
        EXPECT_TRUE(bytes.has_value()) << error;
        return ParsePage(bytes.value_or(""));
    }();
    return page;
}

std::string Headers(std::size_t depth, const std::string& column, const std::string& part) {
    return "d-" + std::to_string(depth) + " c-" + column + " c-" + column + "-" + part;
}

// The text of the cell, or "(none)" where the page has no such cell.
std::string CellText(std::size_t depth, const std::string& column, const std::string& part) {
    const PageElement* cell = Page().Cell(Headers(depth, column, part));
    return cell ? cell->text : "(none)";
}

// The cell just before the one named, in the page's order.
const PageElement* CellBefore(const std::string& headers) {
    const PageElement* before = nullptr;
    for (const PageElement* cell : Page().All("td")) {
        if (cell->Attribute("headers") == headers) return before;
        before = cell;
    }
    return nullptr;
}

const PageElement* ElementWithId(const std::string& id) {
    for (const PageElement& element : Page().elements) {
        if (element.Attribute("id") == id) return &element;
    }
    return nullptr;
}

TEST(ByDepthPage, IsWellFormedChineseWithNothingToFetchAndNoScript) {
    ExpectAPageOnItsOwn(Page());
}

// Every number of the text table, under its column's name: the mean expanded and generated
// boards of every search with its estimate, b* or the mean moves, and a sampled search's
// starts. At length 5 every column of the made-up table has 6 starts and column i a mean of
// (i + 1) * 10 boards expanded.
TEST(ByDepthPage, HasEveryColumnOfTheTextTableInEveryRow) {
    // The columns in the table's order: every start, within a budget, then the sample.
    const std::vector<DepthPageColumn>& columns = Content().columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& id = columns[i].id;
        const std::string third = columns[i].third == DepthThird::SampledStarts ? "starts"
                                  : columns[i].third == DepthThird::Branching  ? "b_star"
                                                                                : "moves";
        for (std::size_t depth = 0; depth < kDepths; ++depth) {
            for (const char* part : {"expanded", "generated", "children"}) {
                EXPECT_NE(CellText(depth, id, part), "(none)") << id << " " << depth;
            }
            EXPECT_NE(CellText(depth, id, third), "(none)") << id << " " << depth;
            if (columns[i].showsStarts) {
                EXPECT_NE(CellText(depth, id, "starts"), "(none)") << id << " " << depth;
            }
        }
        const std::string mean = std::to_string((i + 1) * 10) + ".00";
        EXPECT_EQ(CellText(5, id, "expanded"), mean) << id;
        EXPECT_EQ(CellText(5, id, "children"), std::to_string((i + 1) * 20) + ".00") << id;
        if (third == "moves") EXPECT_EQ(CellText(5, id, "moves"), "6.00") << id;
        if (third == "starts") EXPECT_EQ(CellText(5, id, "starts"), "6") << id;
        if (third == "b_star") {
            EXPECT_EQ(CellText(0, id, "b_star"), "–") << id;
            EXPECT_EQ(CellText(0, id, "b_star_children"), "–") << id;
        }
    }
    for (std::size_t depth = 0; depth < kDepths; ++depth) {
        const PageElement* starts = Page().Cell("d-" + std::to_string(depth) + " c-starts");
        ASSERT_NE(starts, nullptr) << depth;
        EXPECT_EQ(starts->text, std::to_string(depth + 1));
    }
}

struct PublishedCase {
    const char* name;
    std::size_t depth;
    const char* column;    // the JSON name of the column it stands beside
    const char* part;      // "published-N", the column's N-th published figures
    const char* beside;    // the part of ours it follows
    const char* heading;   // its column's header
    const char* shown;
};

class ByDepthPublishedFigures : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(ByDepthPublishedFigures, StandInTheirRowBesideTheirColumn) {
    const PublishedCase& c = GetParam();
    const std::string headers = Headers(c.depth, c.column, c.part);
    const PageElement* cell = Page().Cell(headers);
    ASSERT_NE(cell, nullptr) << headers;
    EXPECT_EQ(cell->text, c.shown);
    EXPECT_EQ(cell->Attribute("class"), "published");
    const PageElement* before = CellBefore(headers);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Attribute("headers"), Headers(c.depth, c.column, c.beside));
    const PageElement* heading = ElementWithId("c-" + std::string(c.column) + "-" + c.part);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, c.heading);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ByDepthPublishedFigures,
    ::testing::ValuesIn(std::vector<PublishedCase>{
        {"AStarMisplacedCostAt2", 2, "astar_misplaced", "published-0", "generated",
         "教科书 A*(h1)", "6"},
        {"AStarMisplacedCostAt24", 24, "astar_misplaced", "published-0", "generated",
         "教科书 A*(h1)", "39135"},
        {"AStarManhattanCostAt12", 12, "astar_manhattan", "published-0", "generated",
         "教科书 A*(h2)", "73"},
        {"AStarMisplacedBranchingAt4", 4, "astar_misplaced", "published-1", "b_star",
         "教科书 b*", "1.48"},
        {"AStarManhattanBranchingAt6KeepsItsZero", 6, "astar_manhattan", "published-1",
         "b_star", "教科书 b*", "1.30"},
        {"AStarManhattanBranchingAt24", 24, "astar_manhattan", "published-1", "b_star",
         "教科书 b*", "1.26"},
        {"DeepeningBesideDeepeningAt12", 12, "ids", "published-0", "generated", "教科书 IDS",
         "3644035"},
        {"DeepeningBesideDeepeningAt2", 2, "ids", "published-0", "generated", "教科书 IDS", "10"},
        {"NoDeepeningAt14", 14, "ids", "published-0", "generated", "教科书 IDS", "–"},
        {"NoneAtZero", 0, "astar_misplaced", "published-0", "generated", "教科书 A*(h1)", "–"},
        {"NoneAtAnOddLength", 13, "astar_manhattan", "published-0", "generated",
         "教科书 A*(h2)", "–"},
        {"NoneBeyond24", 25, "astar_manhattan", "published-1", "b_star", "教科书 b*", "–"},
    }),
    NameOfCase());

// Every published figure is on the page once, in its row, and no column but those it names
// has one.
TEST(ByDepthPage, ShowsEveryPublishedFigureAndNoOther) {
    std::size_t shown = 0;
    for (const PageElement* cell : Page().All("td")) {
        if (cell->Attribute("class") == "published" && cell->text != "–") ++shown;
    }
    std::size_t published = 0;
    for (const PublishedDepth& row : kPublishedDepths) {
        for (const std::optional<double>& figure : row.figures) published += figure ? 1 : 0;
    }
    EXPECT_EQ(shown, published);
    std::set<std::string> columns;
    for (const PageElement* heading : Page().All("th")) {
        const std::string id = heading->Attribute("id");
        const std::size_t at = id.find("-published-");
        if (at != std::string::npos) columns.insert(id.substr(2, at - 2));
    }
    EXPECT_EQ(columns, (std::set<std::string>{"astar_manhattan", "astar_misplaced", "ids"}));
}

// The chart's parts, read back.
struct Series {
    std::string column;
    std::vector<std::pair<double, double>> points;
    std::string dash;
    std::string markerShape;  // the commands of its first marker: "MaaZ", "MLLLZ"
};

std::vector<std::pair<double, double>> PointsOf(const std::string& text) {
    std::vector<std::pair<double, double>> points;
    std::istringstream in(text);
    double x = 0;
    double y = 0;
    char comma = 0;
    while (in >> x >> comma >> y) points.emplace_back(x, y);
    return points;
}

std::string ShapeOf(const std::string& path) {
    std::string shape;
    for (const char c : path) {
        if (std::isalpha(static_cast<unsigned char>(c))) shape += c;
        if (c == 'Z' || (shape.size() > 1 && c == 'M')) break;
    }
    return shape;
}

std::vector<Series> ChartSeries() {
    std::vector<Series> series;
    const std::vector<PageElement>& all = Page().elements;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name != "g" || all[i].Attribute("class") != "series") continue;
        Series one{all[i].Attribute("data-column"), {}, {}, {}};
        for (std::size_t j = i + 1; j < all.size() && j <= i + 2; ++j) {
            if (all[j].name == "polyline") {
                one.points = PointsOf(all[j].Attribute("points"));
                one.dash = all[j].Attribute("stroke-dasharray");
            }
            if (all[j].name == "path") one.markerShape = ShapeOf(all[j].Attribute("d"));
        }
        series.push_back(one);
    }
    return series;
}

// The height of the grid line of a power of ten, or NaN.
double GridY(const std::string& count) {
    for (const PageElement* line : Page().All("line")) {
        if (line->Attribute("data-count") == count) return std::stod(line->Attribute("y1"));
    }
    return std::nan("");
}

// Where the depth axis labels a length, or NaN.
double DepthX(std::size_t depth) {
    for (const PageElement* text : Page().All("text")) {
        if (text->Attribute("class") == "depth" && text->text == std::to_string(depth)) {
            return std::stod(text->Attribute("x"));
        }
    }
    return std::nan("");
}

TEST(ByDepthChart, HasOneSeriesAColumnTheirLooksApartAndALegendOfThem) {
    const std::vector<Series> series = ChartSeries();
    ASSERT_EQ(series.size(), Content().columns.size());
    std::set<std::pair<std::string, std::string>> looks;
    for (std::size_t i = 0; i < series.size(); ++i) {
        EXPECT_EQ(series[i].column, Content().columns[i].id);
        // Length 0 expands no board in a real table; here every length has a count.
        EXPECT_EQ(series[i].points.size(), kDepths) << series[i].column;
        looks.insert({series[i].dash, series[i].markerShape});
    }
    EXPECT_EQ(looks.size(), series.size()) << "two series told apart by their colour alone";
    std::vector<std::string> legend;
    std::vector<std::string> names;
    for (const PageElement* text : Page().All("text")) {
        if (text->Attribute("class") == "name") legend.push_back(text->text);
    }
    for (const DepthPageColumn& column : Content().columns) {
        names.push_back(DepthColumnName(column, Content()));
    }
    EXPECT_EQ(legend, names);
}

// However many columns the table has, the chart is tall enough for a legend row of each.
TEST(ByDepthChart, HoldsItsWholeLegend) {
    const PageElement* chart = nullptr;
    for (const PageElement* svg : Page().All("svg")) {
        if (svg->Attribute("aria-labelledby") == "chart-name") chart = svg;
    }
    ASSERT_NE(chart, nullptr);
    const double height = std::stod(chart->Attribute("height"));
    std::size_t rows = 0;
    for (const PageElement* text : Page().All("text")) {
        if (text->Attribute("class") != "name") continue;
        ++rows;
        EXPECT_LT(std::stod(text->Attribute("y")), height) << text->text;
    }
    EXPECT_EQ(rows, Content().columns.size());
}

// Column 0 expands 10 boards on the mean at lengths 4 to 7 and 1000 at 12 to 15: its points lie
// on the grid lines of 10 and of 1000, which lie as far apart as three powers of ten do.
TEST(ByDepthChart, PlacesCountsOnALogScale) {
    const std::vector<Series> series = ChartSeries();
    ASSERT_FALSE(series.empty());
    const std::vector<std::pair<double, double>>& points = series.front().points;
    ASSERT_EQ(points.size(), kDepths);
    const double ten = GridY("10");
    const double hundred = GridY("100");
    const double thousand = GridY("1000");
    EXPECT_NEAR(GridY("1") - ten, ten - hundred, 0.11);
    EXPECT_NEAR(hundred - thousand, ten - hundred, 0.11);
    EXPECT_LT(thousand, ten);
    EXPECT_NEAR(points[4].second, ten, 0.051);
    EXPECT_NEAR(points[12].second, thousand, 0.051);
    EXPECT_NEAR(points[4].first, DepthX(4), 0.051);
    EXPECT_NEAR(points[12].first, DepthX(12), 0.051);
}

TEST(ByDepthChart, IsOnePictureWithANameAndTheTableForItsFigures) {
    const std::vector<const PageElement*> svgs = Page().All("svg");
    ASSERT_EQ(svgs.size(), 1u);
    EXPECT_EQ(svgs.front()->Attribute("role"), "img");
    const PageElement* name = ElementWithId(svgs.front()->Attribute("aria-labelledby"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->name, "title");
    EXPECT_FALSE(name->text.empty());
    bool linked = false;
    for (const PageElement* link : Page().All("a")) {
        linked = linked || link->Attribute("href") == "#" + std::string(kDepthTableId);
    }
    EXPECT_TRUE(linked);
    EXPECT_NE(ElementWithId(std::string(kDepthTableId)), nullptr);
}

struct ReasonCase {
    const char* name;
    std::size_t reason;
    std::string says;
};

class ByDepthReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ByDepthReason, QuotesTheTableAndThePublishedFigures) {
    const std::vector<FilledReason> reasons = DepthReasons(Content());
    ASSERT_EQ(reasons.size(), 5u);
    const ReasonCase& c = GetParam();
    EXPECT_NE(reasons[c.reason].text.find(c.says), std::string::npos) << reasons[c.reason].text;
    EXPECT_EQ(reasons[c.reason].text.find('{'), std::string::npos) << reasons[c.reason].text;
    // Each stands on the page with its title.
    bool onPage = false;
    for (const PageElement* item : Page().All("li")) onPage |= item->text == reasons[c.reason].text;
    EXPECT_TRUE(onPage);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ByDepthReason,
    ::testing::ValuesIn(std::vector<ReasonCase>{
        // The deepest published length of the made-up table has 25 starts.
        {"ExactCountsTheStartsOfTheDeepestPublishedLength", 0, "（d = 24 时有 25 个）"},
        {"ExactNamesTheProblemsAveraged", 0, "只平均 100 个随机问题"},
        // The made-up table's iterative deepening is its nineteenth column: a mean generated
        // count of 3 * 19 * 10^3 at length 12.
        {"DeepeningQuotesItsDeepestCost", 3, "（d = 12 时本表为 57000.00，书中为 3644035）"},
        {"DeepeningSaysTheUncheckedSearchMatches", 3, "d = 2、4、6 得到 10、112、681"},
        {"BreadthFirstStopsAtTheBoardsThereAre", 3, "181440 个棋盘"},
        {"TheMeanSolvesAPublishedPairAgain", 4,
         "d = 12 时 A*(h2) 的 N = 73 解得 b* = 1.2605，书中印的是 1.24"},
        {"APrintedBranchingSolvesForOneLess", 4,
         "d = 2 时 A*(h1) 的 N = 6 解得 b* = 2.0000，书中印的是 1.79（1.79 解的是 1 + b + b² = "
         "6，仿佛 N + 1 是 6）"},
    }),
    NameOfCase());

TEST(ByDepthPageOf, SaysWhichPublishedPairsSolveForOneLess) {
    ASSERT_EQ(Content().pairNotes.size(), kPublishedPairNotes.size());
    for (const DepthPairNote& note : Content().pairNotes) {
        // 1.24 for N = 73 at 12 solves neither; 1.79 for N = 6 at 2 solves b + b² = 5.
        EXPECT_EQ(note.solvesOneLess, note.depth == 2) << note.depth;
    }
}

}  // namespace

// Only the breadth-first sample is named sampled: iterative deepening and bidirectional search
// run within a budget, from every start where it allows, and show their starts instead.
TEST(ByDepthPage, NamesSampledOnlyTheSearchOfTheSample) {
    for (const DepthPageColumn& column : Content().columns) {
        const bool sampled = column.third == DepthThird::SampledStarts;
        EXPECT_EQ(DepthColumnName(column, Content()).find("（抽样）") != std::string::npos, sampled)
            << column.id;
        EXPECT_EQ(column.showsStarts || sampled, column.search->byDepth != DepthRun::EveryStart)
            << column.id;
    }
}

// Every name of the legend stands inside the chart, the longest included.
TEST(ByDepthChart, IsWideEnoughForEveryName) {
    const PageElement* chart = nullptr;
    for (const PageElement* svg : Page().All("svg")) {
        if (svg->Attribute("aria-labelledby") == "chart-name") chart = svg;
    }
    ASSERT_NE(chart, nullptr);
    std::istringstream box(chart->Attribute("viewBox"));
    double left = 0, top = 0, width = 0;
    box >> left >> top >> width;
    EXPECT_GT(width, 690 + 46 + 13 * 20) << "a legend name of twenty Chinese characters";
}
