// ravo-solve --render FILE.pdf --paper a4|letter: the 286-node tree on as many pages of paper
// as it needs, every page of that paper, every board whole on one page inside the margins,
// every page numbered; the caption heads the first page; each board's h stands once, under
// its board, on its board's page.

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tools/cli/ExitStatus.h"
#include "tools/render/PaperPicture.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Ends GaveUp after 286 nodes in 102 rows: the longest tree there is.
constexpr const char* kLongestStart = "5 0 1/7 3 2/8 6 4";
constexpr int kNodes = 286;
constexpr int kTilesPerBoard = 8;
// In points, 1/72 inch: half an inch. On A4, 842 high, a word whose top is at 806 or lower down
// belongs to the footer.
constexpr double kMargin = 36;

struct Word {
    double left, top, right, bottom;
    std::string text;
};

struct Page {
    double width, height;
    std::vector<Word> words;
};

// The pages and their words as pdftotext -bbox gives them.
std::vector<Page> ReadPages(const std::string& bbox) {
    static const std::regex kPage(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex kWord(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Page> pages;
    std::smatch match;
    for (std::string::const_iterator at = bbox.begin(); at != bbox.end();) {
        const std::string rest(at, bbox.end());
        const std::size_t line = rest.find('\n');
        // A named string, since match keeps iterators into it while the groups are read below.
        const std::string text = rest.substr(0, line);
        if (std::regex_search(text, match, kPage)) {
            // A page line opens a page; the words after it go to the last one opened. A word
            // before the first page is passed over, as back() needs a page to be there.
            pages.push_back({std::stod(match[1]), std::stod(match[2]), {}});
        } else if (!pages.empty() && std::regex_search(text, match, kWord)) {
            pages.back().words.push_back({std::stod(match[1]), std::stod(match[2]),
                                          std::stod(match[3]), std::stod(match[4]), match[5]});
        }
        at += static_cast<std::ptrdiff_t>(line == std::string::npos ? rest.size() : line + 1);
    }
    return pages;
}

// The blank and numbers such as 12 are no tiles; one board therefore yields eight such words only
// if each digit comes out as a word of its own.
bool IsTile(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '8';
}

// pdftotext splits the page number at its blanks, so the words are joined again with one blank: 第,
// 1, 页，共, 10, 页 become "第 1 页，共 10 页".
std::string Footer(const Page& page) {
    std::string footer;
    for (const Word& word : page.words) {
        if (word.top < page.height - kMargin) continue;
        footer += (footer.empty() ? "" : " ") + word.text;
    }
    return footer;
}

struct PaperCase {
    std::string name;
    std::string paper;
    std::string pageSize;  // as pdfinfo says it
    double width;
    double height;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

class PaperPdf : public ::testing::TestWithParam<PaperCase> {
protected:
    // Both tools are looked up before each test; a skip in SetUp keeps the test body from running.
    void SetUp() override {
        m_pdfinfo = QStandardPaths::findExecutable("pdfinfo").toStdString();
        m_pdftotext = QStandardPaths::findExecutable("pdftotext").toStdString();
        if (m_pdfinfo.empty() || m_pdftotext.empty()) GTEST_SKIP() << "poppler-utils is missing";
    }

    // Puts the common options first and the start last: {"--caption"} becomes --render, path,
    // --paper, a4, --caption, start. The search gives up on this start, so kExitNotFound is the
    // status of a picture written as wanted. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    std::string Write(std::vector<std::string> options) {
        const std::string path = m_dir.filePath("tree.pdf").toStdString();
        options.insert(options.begin(), {"--render", path, "--paper", GetParam().paper});
        options.push_back(kLongestStart);
        const CliRun run = RunCli(options);
        EXPECT_EQ(run.status, kExitNotFound) << run.err;
        EXPECT_EQ(run.err, "");
        return path;
    }

    std::string m_pdfinfo;
    std::string m_pdftotext;

private:
    QTemporaryDir m_dir;
};

TEST_P(PaperPdf, PutsEveryBoardWholeOnNumberedPagesOfThePaper) {
    const PaperCase& c = GetParam();
    const std::string path = Write({});
    const std::vector<Page> pages = ReadPages(ProgramOutput(m_pdftotext, {"-bbox", path, "-"}));
    ASSERT_GT(pages.size(), 1u);
    // pdfinfo gives a size for each page only when asked for a range; 999 is cut to the last page.
    // Its page count is a second witness beside pdftotext's.
    const std::string info = ProgramOutput(m_pdfinfo, {"-f", "1", "-l", "999", path});
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages.size()) + "\n"),
              std::string::npos)
        << info;
    int tiles = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::string number = std::to_string(i + 1);
        // pdfinfo sets the page number right-aligned in four columns: three blanks before 1, two
        // before 10. The padding holds for numbers of up to four digits.
        EXPECT_NE(info.find("Page " + std::string(4 - number.size(), ' ') + number +
                            " size:  " + c.pageSize),
                  std::string::npos)
            << info;
        EXPECT_EQ(Footer(page), "第 " + number + " 页，共 " + std::to_string(pages.size()) + " 页");
        int onPage = 0;
        for (const Word& word : page.words) {
            // The exact opposite of Footer's test, so a word is either footer or board, never
            // both.
            if (word.top >= page.height - kMargin) continue;
            EXPECT_TRUE(IsTile(word.text)) << word.text;
            EXPECT_GE(word.left, kMargin);
            EXPECT_GE(word.top, kMargin);
            EXPECT_LE(word.right, page.width - kMargin);
            ++onPage;
        }
        // A board cut between pages would leave some of its eight tiles on each.
        EXPECT_EQ(onPage % kTilesPerBoard, 0) << onPage;
        tiles += onPage;
    }
    // The remainder on each page would miss a whole board lost or drawn twice; the sum, 286 * 8 =
    // 2288, does not.
    EXPECT_EQ(tiles, kNodes * kTilesPerBoard);
}

TEST_P(PaperPdf, CaptionHeadsTheFirstPageOnly) {
    const std::string path = Write({"--caption"});
    const std::vector<Page> pages = ReadPages(ProgramOutput(m_pdftotext, {"-bbox", path, "-"}));
    ASSERT_GT(pages.size(), 1u);
    // Plain text without -bbox keeps a phrase together on its line, where the word boxes would
    // split it at blanks. Pages count from 1.
    auto text = [&](int page) {
        return ProgramOutput(m_pdftotext,
                             {"-f", std::to_string(page), "-l", std::to_string(page), path, "-"});
    };
    EXPECT_NE(text(1).find("节点数：286"), std::string::npos) << text(1);
    EXPECT_NE(text(1).find("末状态：1 2 3，4 5 6，7 8 空格"), std::string::npos) << text(1);
    EXPECT_EQ(text(2).find("节点数"), std::string::npos) << text(2);
}

const PaperCase kPapers[] = {
    {"A4", "a4", "595 x 842 pts (A4)", 595, 842},
    {"Letter", "letter", "612 x 792 pts (letter)", 612, 792},
};

INSTANTIATE_TEST_SUITE_P(Cases, PaperPdf, ::testing::ValuesIn(kPapers), NameOfCase());

}  // namespace

namespace {

struct NotesCase {
    std::string name;
    std::string paper;
    std::string mode;
};

void PrintTo(const NotesCase& c, std::ostream* os) {
    *os << c.name;
}

bool IsNote(const std::string& text) {
    return text.rfind("h=", 0) == 0;
}

// The board a note is written under: a tile of it starts at most a board's width right of the
// note and less than a row's pitch above it.
bool HasItsBoard(const Word& note, const std::vector<Word>& words) {
    // For a note at left 100 and top 200, a tile counts with left from 99 to 160 and top between
    // 135 and 200. One tile is enough, and the caller passes one page's words, so a board on
    // another page cannot answer.
    for (const Word& word : words) {
        if (IsTile(word.text) && word.left >= note.left - 1 && word.left <= note.left + 60 &&
            word.top < note.top && word.top > note.top - 65) {
            return true;
        }
    }
    return false;
}

class PaperNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(PaperNotes, StandOnThePageOfTheirBoardOnce) {
    const NotesCase& c = GetParam();
    const std::string pdftotext = QStandardPaths::findExecutable("pdftotext").toStdString();
    if (pdftotext.empty()) GTEST_SKIP() << "poppler-utils is missing";
    QTemporaryDir dir;
    const std::string path = dir.filePath("notes.pdf").toStdString();
    const CliRun run = RunCli({"--render", path, "--paper", c.paper, "--mode", c.mode,
                               "--show-h", kLongestStart});
    ASSERT_EQ(run.status, kExitNotFound) << run.err;
    const std::vector<Page> pages = ReadPages(ProgramOutput(pdftotext, {"-bbox", path, "-"}));
    ASSERT_FALSE(pages.empty());
    int tiles = 0;
    int notes = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        int tilesOnPage = 0;
        int notesOnPage = 0;
        for (const Word& word : pages[i].words) {
            if (word.top >= pages[i].height - kMargin) continue;  // the page number
            if (IsTile(word.text)) ++tilesOnPage;
            if (!IsNote(word.text)) continue;
            ++notesOnPage;
            EXPECT_TRUE(HasItsBoard(word, pages[i].words))
                << word.text << " at " << word.left << "," << word.top;
        }
        // One note to eight tiles on the page itself: a note parted from its board would upset the
        // count on both pages.
        EXPECT_EQ(notesOnPage * kTilesPerBoard, tilesOnPage);
        tiles += tilesOnPage;
        notes += notesOnPage;
    }
    EXPECT_EQ(notes * kTilesPerBoard, tiles);
    // Only the tree's number of boards is known here, 286; for result the counts are only compared
    // with each other.
    if (c.mode == "tree") {
        EXPECT_EQ(notes, kNodes);
    }
}

const NotesCase kNoteCases[] = {
    {"A4Tree", "a4", "tree"},
    {"LetterTree", "letter", "tree"},
    {"A4Result", "a4", "result"},
    {"LetterResult", "letter", "result"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PaperNotes, ::testing::ValuesIn(kNoteCases), NameOfCase());

}  // namespace

namespace {

// rows is the total, firstPage and perPage are how many fit on the first and on each later page;
// pages holds half-open ranges, end being one past the last row.
struct SplitCase {
    std::string name;
    int rows;
    int firstPage;
    int perPage;
    std::vector<std::pair<int, int>> pages;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class RowSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RowSplit, GivesEveryRowToExactlyOnePageInOrder) {
    const SplitCase& c = GetParam();
    std::vector<std::pair<int, int>> pages;
    for (const PageRows& page : SplitRows(c.rows, c.firstPage, c.perPage)) {
        pages.emplace_back(page.first, page.end);
    }
    EXPECT_EQ(pages, c.pages);
}

// Rows are counted from 0. With no room beside the caption the first page is the empty {0, 0} and
// the rows begin on the second. 102 rows at 11 a page fill nine pages, 99 rows, and leave 3 for
// the tenth.
const SplitCase kSplits[] = {
    {"OneRow", 1, 10, 11, {{0, 1}}},
    {"FillsTheFirstPageExactly", 10, 10, 11, {{0, 10}}},
    {"OneRowMore", 11, 10, 11, {{0, 10}, {10, 11}}},
    {"CaptionLeavesNoRoomOnTheFirstPage", 3, 0, 2, {{0, 0}, {0, 2}, {2, 3}}},
    {"LongestTreeOnA4", 102, 11, 11,
     {{0, 11}, {11, 22}, {22, 33}, {33, 44}, {44, 55}, {55, 66}, {66, 77}, {77, 88}, {88, 99},
      {99, 102}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowSplit, ::testing::ValuesIn(kSplits), NameOfCase());

}  // namespace
