// The page of the estimates, written from the sweep towards the standard goal: every figure of
// the text table in each estimate's row, the matrix of dominance, the histogram of every
// estimate in the table and in a chart of its own whose bars stand for its counts, a warning
// for a row whose words the figures disprove; and the page in its file beside the table, a
// file that cannot be written said after it with status 2.

#include "search/estimates/Estimates.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/DepthFixture.h"
#include "draw/ResultBoards.h"
#include "tools/analysis/EstimateSweep.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/EstimatesCli.h"
#include "tools/cli/EstimatesWriter.h"
#include "tools/replay/EstimatePage.h"
#include "tools/replay/PageText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the estimates' page by parsing it back instead of comparing HTML. The sweep's figures
// become page content, the content becomes bytes, and ParsePage turns those into elements; cells
// are then found by ids built from each estimate's word. One sweep and one parsed page are shared
// and only read, so a test that needs other figures alters its own copy of the content. The
// parameterized tests go through the command line's reader and writer instead, with files in
// temporary folders.
constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

// Swept on the first call and kept for the rest of the run. The optional is dereferenced
// unchecked, which holds because kGoal is a permutation of 0 to 8; a goal that is none gives no
// result.
const EstimateSweepResult& Sweep() {
    static const EstimateSweepResult result = *RunEstimateSweep(kGoal);
    return result;
}

// A failed write is recorded with its error but does not stop the test: empty bytes are parsed
// instead, so callers get a ParsedPage either way.
ParsedPage PageOf(const EstimatePageContent& content) {
    std::string error;
    const std::optional<std::string> bytes = WriteEstimatePage(content, &error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return ParsePage(bytes.value_or(""));
}

const ParsedPage& Page() {
    static const ParsedPage page = PageOf(EstimatePageOf(Sweep()));
    return page;
}

// Copied into a string so that it can be joined to prefixes such as "e-", "gaps-" and "chart-",
// which make up the page's ids.
std::string Word(std::size_t estimate) {
    return std::string(Sweep().estimates[estimate].estimate->info.word);
}

// A missing cell gives "(none)", so a comparison fails with readable text rather than through a
// null pointer.
std::string CellText(const ParsedPage& page, const std::string& headers) {
    const PageElement* cell = page.Cell(headers);
    return cell ? cell->text : "(none)";
}

TEST(EstimatePage, IsWellFormedChineseWithNothingToFetchAndNoScript) {
    ExpectAPageOnItsOwn(Page());
}

// The figures of the text table, each in its estimate's row under its column.
TEST(EstimatePage, HasEveryFigureOfEveryEstimateInItsRow) {
    // The loop runs over the sweep's rows, so without this check an estimate missing from the
    // sweep would go unnoticed.
    ASSERT_EQ(Sweep().estimates.size(), kEstimates.size());
    for (std::size_t i = 0; i < Sweep().estimates.size(); ++i) {
        const EstimateFigures& f = Sweep().estimates[i];
        // Ends in the column's prefix, so that the lambda only adds a key: "e-manhattan c-" and
        // "mean-h" give "e-manhattan c-mean-h".
        const std::string row = "e-" + Word(i) + " c-";
        const auto text = [&row](const char* key) { return CellText(Page(), row + key); };
        EXPECT_EQ(text("admissible"), f.Admissible() ? "是" : "否") << Word(i);
        EXPECT_EQ(text("consistent"), f.Consistent() ? "是" : "否") << Word(i);
        EXPECT_EQ(text("most-over"), std::to_string(f.mostOver));
        // rfind from position 0 tests a prefix: the cell must start with the board, and what
        // follows it is left open.
        EXPECT_EQ(text("over-at").rfind(BoardText(f.overAt.board), 0), 0u) << text("over-at");
        EXPECT_EQ(text("most-step"), std::to_string(f.mostStep));
        // Only the board after the arrow is checked, the one the step leads to.
        EXPECT_NE(text("step-at").find(" → " + BoardText(f.stepTo.board)), std::string::npos);
        EXPECT_EQ(text("goal-h"), std::to_string(f.goalValue));
        EXPECT_EQ(text("mean-h"), FixedText(Sweep().MeanValue(i), 4));
        EXPECT_EQ(text("mean-ratio"), FixedText(Sweep().MeanRatio(i), 4));
        EXPECT_EQ(text("exact"), std::to_string(f.exact));
        // The share is a fraction, printed as a percentage: 0.1234 reads "12.34%".
        EXPECT_EQ(text("exact-share"), FixedText(100 * Sweep().ExactShare(i), 2) + "%");
    }
    // A fixed number, independent of the sweep the other figures are compared with. Averaged over
    // the nine cells, a tile whose goal is a corner is 18/9 steps away, an edge 15/9, the centre
    // 12/9; three corner tiles, four edge tiles and one in the centre give 6 + 20/3 + 4/3 = 14.
    EXPECT_EQ(CellText(Page(), "e-manhattan c-mean-h"), "14.0000");
    for (const PageElement* warning : Page().All("p")) {
        EXPECT_NE(warning->Attribute("class"), "mismatch") << warning->text;
    }
}

TEST(EstimatePage, SaysWhichEstimateDominatesWhich) {
    const std::size_t count = Sweep().estimates.size();
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            // The diagonal needs its own case: an estimate does not dominate itself, so Dominates
            // would give "否" where the page has a dash.
            const std::string expected = a == b ? "–" : Sweep().Dominates(a, b) ? "是" : "否";
            EXPECT_EQ(CellText(Page(), "dominating-" + Word(a) + " dominated-" + Word(b)),
                      expected)
                << Word(a) << " over " << Word(b);
        }
    }
    EXPECT_EQ(CellText(Page(), "dominating-linear dominated-manhattan"), "是");
}

// A chart's bars, read back: each one's value of h* - h, its count and its height.
struct Bar {
    std::int64_t boards;
    double height;
};

// Relies on the elements being in document order: it finds the figure by its id, then takes each
// rect up to the next figure, or to the page's end for the last one. An unknown id gives an empty
// map. Two bars of the same gap would fall together, which the caller sees as a wrong number of
// bars.
std::map<std::int32_t, Bar> BarsOf(const std::string& figureId) {
    std::map<std::int32_t, Bar> bars;
    const std::vector<PageElement>& all = Page().elements;
    std::size_t at = 0;
    while (at < all.size() && all[at].Attribute("id") != figureId) ++at;
    for (++at; at < all.size() && all[at].name != "figure"; ++at) {
        if (all[at].name != "rect") continue;
        bars[std::stoi(all[at].Attribute("data-gap"))] = {
            std::stoll(all[at].Attribute("data-boards")), std::stod(all[at].Attribute("height"))};
    }
    return bars;
}

TEST(EstimatePage, HasTheHistogramOfEveryEstimateInTheTableAndInAChartOfItsOwn) {
    for (std::size_t i = 0; i < Sweep().estimates.size(); ++i) {
        const Histogram& gaps = Sweep().estimates[i].gaps;
        // A gap is negative where an estimate overstates, and its id keeps the sign: -2 would be
        // "gap--2".
        for (const auto& [gap, boards] : gaps) {
            EXPECT_EQ(CellText(Page(), "gap-" + std::to_string(gap) + " gaps-" + Word(i)),
                      std::to_string(boards));
        }
        const std::map<std::int32_t, Bar> bars = BarsOf("chart-" + Word(i));
        // Must stop the test here, since the tallest bar is dereferenced below. With equal sizes,
        // finding every bar's gap in the histogram also proves that no gap lacks a bar.
        ASSERT_EQ(bars.size(), gaps.size()) << Word(i);
        const auto tallest = std::max_element(bars.begin(), bars.end(), [](auto& a, auto& b) {
            return a.second.boards < b.second.boards;
        });
        // Height per board, taken from the tallest bar, where rounding weighs least. If 40000
        // boards stood 200 high, the unit would be 0.005 and a bar of 10000 boards should stand 50
        // high, give or take 0.1.
        const double unit = tallest->second.height / static_cast<double>(tallest->second.boards);
        for (const auto& [gap, bar] : bars) {
            EXPECT_EQ(bar.boards, gaps.at(gap)) << Word(i) << " " << gap;
            EXPECT_NEAR(bar.height, unit * static_cast<double>(bar.boards), 0.1) << gap;
        }
    }
}

TEST(EstimatePage, NamesEachChartAsOnePictureAndLinksItsTable) {
    const std::vector<const PageElement*> svgs = Page().All("svg");
    ASSERT_EQ(svgs.size(), Sweep().estimates.size());
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        EXPECT_EQ(svgs[i]->Attribute("role"), "img");
        EXPECT_EQ(svgs[i]->Attribute("aria-labelledby"), "chart-" + Word(i) + "-name");
    }
    std::vector<std::string> titles;
    for (const PageElement* title : Page().All("title")) {
        // A title without an id, such as the document's own, names no chart.
        if (title->Attribute("id").empty()) continue;
        titles.push_back(title->text);
    }
    ASSERT_EQ(titles.size(), svgs.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string name(Sweep().estimates[i].estimate->info.name);
        EXPECT_EQ(titles[i].rfind(name, 0), 0u) << titles[i];
    }
    std::size_t links = 0;
    for (const PageElement* link : Page().All("a")) {
        links += link->Attribute("href") == "#gap-table" ? 1 : 0;
    }
    EXPECT_EQ(links, svgs.size());
}

TEST(EstimatePage, WarnsOfARowWhoseWordsTheFiguresDisprove) {
    // The row claims to be both admissible and consistent. The content holds only a pointer to it,
    // so it has to live until the page is written.
    const EstimateRow row{{"madeup", "made up", "编造", "", true, true}, 9, nullptr};
    EstimatePageContent content = EstimatePageOf(Sweep());
    content.estimates.front().estimate = &row;
    // Contradicts just one of the row's two claims. The figure for consistency stays as swept, so
    // that cell must remain a plain "是".
    content.estimates.front().admissible = false;
    const ParsedPage page = PageOf(content);
    ASSERT_TRUE(page.wellFormed) << page.error;
    std::vector<std::string> warnings;
    for (const PageElement* p : page.All("p")) {
        if (p->Attribute("class") == "mismatch") warnings.push_back(p->text);
    }
    // Comparing the whole list also shows that neither the second claim nor any other row brings a
    // warning.
    EXPECT_EQ(warnings,
              std::vector<std::string>{"警告：编造的表中记为“可采纳”，计算的结果却是“不可采纳”。"});
    const PageElement* cell = page.Cell("e-madeup c-admissible");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, "否（表中记为是）");
    EXPECT_EQ(cell->Attribute("class"), "mismatch");
    EXPECT_EQ(CellText(page, "e-madeup c-consistent"), "是");
}

struct FileCase {
    const char* name;
    std::vector<std::string> options;  // after --sweep --estimates; "{page}" is the page's path
    const char* file;                  // the page's name in a folder of the test's own
    const char* printed;               // how standard output starts
};

class EstimatePageFile : public ::testing::TestWithParam<FileCase> {};

// Each option is copied before its placeholder is replaced, as the parameters are shared and
// const. The placeholder may be a whole word or part of one: "--render={page}" becomes "--render="
// followed by the path.
std::vector<std::string> WordsWith(const std::vector<std::string>& options,
                                   const std::string& page) {
    std::vector<std::string> words{"--estimates"};
    for (std::string option : options) {
        const std::size_t at = option.find("{page}");
        if (at != std::string::npos) option.replace(at, 6, page);
        words.push_back(option);
    }
    return words;
}

TEST_P(EstimatePageFile, IsWrittenBesideTheTable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string page = folder.path().toStdString() + "/" + GetParam().file;
    const std::vector<std::string> words = WordsWith(GetParam().options, page);
    // These are views into the strings of words, which therefore must outlive them.
    const std::vector<std::string_view> args(words.begin(), words.end());
    CommandLine options;
    // A value returned here means the line was refused; an accepted one leaves its settings in
    // options.
    ASSERT_FALSE(ReadSweepLine(args, options).has_value());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(WriteEstimatesOutputs(options, Sweep(), out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().rfind(GetParam().printed, 0), 0u) << out.str().substr(0, 80);
    const ParsedPage written = ParsePage(ReadWholeFile(page));
    EXPECT_TRUE(written.wellFormed) << written.error;
    EXPECT_EQ(written.All("svg").size(), kEstimates.size());
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, EstimatePageFile,
    ::testing::ValuesIn(std::vector<FileCase>{
        {"TableAndPage", {"--render", "{page}"}, "estimates.html", "goal 1 2 3/4 5 6/7 8 0\n"},
        {"JsonAndPage", {"--json", "--render", "{page}"}, "estimates.html", "{\"goal\":"},
        {"PageNamedHtmAfterAnEqualsSign", {"--render={page}"}, "ESTIMATES.HTM", "goal "},
    }),
    NameOfCase());

struct RefusedCase {
    const char* name;
    const char* file;     // in a folder of the test's own
    bool folder;          // whether a folder of that name is made first
};

class EstimatePageRefused : public ::testing::TestWithParam<RefusedCase> {};

// The table is printed whole before the page is tried: a page that cannot be written loses
// nothing of it, and the status says that something failed.
TEST_P(EstimatePageRefused, ExitsTwoAfterTheTable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // No separator is added, because each case's name begins with a slash.
    const std::string page = folder.path().toStdString() + GetParam().file;
    // A folder already standing under the page's name keeps a file from being written there,
    // though its parent exists.
    if (GetParam().folder) {
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(page)));
    }
    // Taken after the folder is made, so that it counts as present before; a partial or temporary
    // file left by the failed write would then show as a difference.
    const std::set<std::string> before = FileNames(folder.path().toStdString());
    const std::vector<std::string_view> args{"--estimates", "--json", "--render", page};
    CommandLine options;
    ASSERT_FALSE(ReadSweepLine(args, options).has_value());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(WriteEstimatesOutputs(options, Sweep(), out, err), 2);
    // The closing braces and the newline show that the JSON was printed to its end.
    EXPECT_EQ(out.str().substr(out.str().size() - 3), "}}\n");
    const std::string said = err.str();
    // Only the start is fixed, up to the colon; the reason after it is left open.
    EXPECT_EQ(said.rfind("ravo-solve: cannot write page '" + page + "': ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(FileNames(folder.path().toStdString()), before) << "nothing left behind";
}

INSTANTIATE_TEST_SUITE_P(Paths, EstimatePageRefused,
                         ::testing::ValuesIn(std::vector<RefusedCase>{
                             {"InAFolderThatIsNotThere", "/no such folder/estimates.html", false},
                             {"AFolderNamedAsAPage", "/estimates.html", true},
                         }),
                         NameOfCase());

}  // namespace
