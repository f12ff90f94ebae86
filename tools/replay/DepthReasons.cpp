/*
 * Fills a fixed list of five reasons with numbers picked from the page's content, then writes them
 * as a titled HTML list. The helpers search the columns and the pair notes for suitable examples
 * and return an empty text when there is none, so a reason stays in the list even without its
 * example. Each helper reads the same content as the table does, which keeps the quoted numbers
 * equal to the ones shown there.
 */
#include "tools/replay/DepthReasons.h"

#include "res/ByDepthTexts.h"
#include "search/board/BoardIndex.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"


namespace {

constexpr int kBranchingPlaces = 4;

// The deepest length with starts and a published figure beside an exact column's count, or
// nothing.
std::optional<std::size_t> DeepestPublished(const DepthPageContent& content) {
    std::optional<std::size_t> deepest;
    for (const DepthPageColumn& column : content.columns) {
        // A sampled column's means cover only the starts drawn for it, so it cannot serve as an
        // exact example.
        if (column.third == DepthThird::SampledStarts) continue;
        for (const DepthPublished& figures : column.published) {
            // The figures and the starts are separate vectors, so both lengths bound the scan. The
            // test for an empty result must come before the comparison that reads it. With usable
            // figures at lengths 2 and 24, the result moves from 2 to 24, and a later column
            // replaces it only with a deeper length.
            for (std::size_t d = 0; d < figures.byDepth.size() && d < content.starts.size(); ++d) {
                if (figures.byDepth[d] && content.starts[d] > 0 && (!deepest || d > *deepest)) {
                    deepest = d;
                }
            }
        }
    }
    return deepest;
}

std::string ExactExample(const DepthPageContent& content) {
    const std::optional<std::size_t> depth = DeepestPublished(content);
    if (!depth) return {};
    return FilledText(kExactExample, {{"{depth}", std::to_string(*depth)},
                                      {"{starts}", std::to_string(content.starts[*depth])}});
}

// Iterative deepening's mean generated count beside the published cost, at the deepest length
// where the table has both.
std::string DeepeningExample(const DepthPageContent& content) {
    constexpr int kMeanPlaces = 2;
    for (const DepthPageColumn& column : content.columns) {
        // Keeps only the iterating search without an estimate; an iterating search that takes one
        // is passed over.
        if (!column.search->iterates || column.estimate != nullptr) continue;
        for (const DepthPublished& figures : column.published) {
            // Counts down without letting the unsigned d wrap: with 25 common lengths the first d
            // is 24 and the last 0, and with none the body does not run.
            for (std::size_t d = std::min(figures.byDepth.size(), column.byDepth.size()); d-- > 0;) {
                if (!figures.byDepth[d] || !column.byDepth[d].shown) continue;
                // The first hit ends the whole search, so the length is the deepest in the first
                // series that has a match, not the deepest over all the series.
                return FilledText(kDeepeningExample,
                                  {{"{depth}", std::to_string(d)},
                                   {"{ours}", FixedText(column.byDepth[d].generated, kMeanPlaces)},
                                   {"{cost}", FixedText(*figures.byDepth[d], figures.decimals)}});
            }
        }
    }
    return {};
}

// "1 + b + b²", "1 + b + … + b¹²".
std::string PowerSumText(std::int32_t depth) {
    const std::string power = "b" + SuperscriptText(depth);
    if (depth <= 1) return "1 + b";
    // With depth 2 the three terms leave nothing to skip; from depth 3 the ellipsis stands for the
    // middle terms, as in "1 + b + … + b³".
    if (depth == 2) return "1 + b + " + power;
    return "1 + b + … + " + power;
}

// Joins the notes with a gap only between them, so the text neither starts nor ends with one. No
// pairs give an empty text.
std::string PairNotes(const DepthPageContent& content) {
    std::string notes;
    for (const DepthPairNote& note : content.pairNotes) {
        const std::string generated = FixedText(note.generated, 0);
        const std::string printed = FixedText(note.printed, 2);
        if (!notes.empty()) notes += kPairNoteGap;
        // The solved b is given four places and the printed one two, so that a difference hidden
        // by rounding can be seen.
        notes += FilledText(kPairNote, {{"{depth}", std::to_string(note.depth)},
                                        {"{label}", note.label},
                                        {"{generated}", generated},
                                        {"{solved}", FixedText(note.solved, kBranchingPlaces)},
                                        {"{printed}", printed}});
        // Continues the same note, without the gap, and quotes the same printed and generated
        // texts.
        if (note.solvesOneLess) {
            notes += FilledText(kOneLessNote, {{"{printed}", printed},
                                               {"{sum}", PowerSumText(note.depth)},
                                               {"{generated}", generated}});
        }
    }
    return notes;
}

}  // namespace

// The title is a view into the constant texts, while the text is an owned string, because it is
// filled in here.
std::vector<FilledReason> DepthReasons(const DepthPageContent& content) {
    const std::string problems = std::to_string(content.publishedProblems);
    return {
        {kExactReason.title, FilledText(kExactReason.text, {{"{example}", ExactExample(content)},
                                                            {"{problems}", problems}})},
        {kCountedReason.title, std::string(kCountedReason.text)},
        {kSeenReason.title, std::string(kSeenReason.text)},
        {kDeepeningReason.title,
         FilledText(kDeepeningReason.text, {{"{example}", DeepeningExample(content)},
                                            {"{problems}", problems},
                                            {"{boards}", std::to_string(kClassSize)}})},
        {kMeanReason.title, FilledText(kMeanReason.text, {{"{notes}", PairNotes(content)}})},
    };
}

void WriteDepthReasons(CHtmlWriter& html, const DepthPageContent& content) {
    // aria-labelledby names the id of the heading below, so the two must change together.
    html.Start("section", {{"id", "reasons"}, {"aria-labelledby", "reasons-title"}});
    html.Element("h2", {{"id", "reasons-title"}}, kReasonsTitle);
    html.Start("ul");
    for (const FilledReason& reason : DepthReasons(content)) {
        html.Start("li");
        html.Element("strong", reason.title);
        html.Text(reason.text);
        html.End();
    }
    html.End();
    html.End();
}
