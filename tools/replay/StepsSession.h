#pragma once
// One search of the table of searches, replayed step by step from the search itself: the run
// keeps only its request and its end, and each step asked for is the core's own record of it,
// got by running the search again with a trace that keeps that step alone (a few milliseconds
// at most), with as much of the frontier, in the order the search takes it, as the step is
// asked for. Nothing of the other steps is held. Plain C++ on the engine alone.
//
// Step 0 is the start put on the open list; step k (1 to the boards expanded) the k-th
// expansion; the last the goal taken off, which ends the search.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CSearcher;

// Whether the page replays the search: the program's own (its own replay), and step by step
// the searches of one open list, whose steps its sentences and pictures tell.
bool ReplaysSteps(const SearchRow& search);

enum class StepKind { Start, Expansion, End };

struct StepView {
    std::int32_t number = 0;
    StepKind kind = StepKind::Start;
    // With Expansion, the core's record of it: the board taken off with its ties and its branch
    // of the search tree, its children and their fates, the counts so far; openFront holds the frontier from frontFrom on, after
    // the expansion. With Start, taken is the start as it is put on the open list, openFront the
    // start alone and the counts are 0, 1, 1; with End, taken is the goal and the counts are the
    // search's.
    ExpansionStep step;
    std::size_t frontFrom = 0;
};

class CStepsSession {
public:
    // Runs the search of `request` (its row must have a driver) and keeps its end.
    const SearchResult& Run(CSearcher& searcher, const SearchRequest& request);

    const SearchRequest& Request() const { return m_request; }
    const SearchResult& Result() const { return m_result; }
    // The path's boards scored as the search scored them, start to goal.
    const std::vector<ScoredBoard>& Path() const { return m_path; }

    // The number of the last step: the goal taken off; -1 before a search that found its goal.
    std::int32_t LastStep() const;

    // Step k with up to `frontCount` entries of the frontier from `frontFrom` on; nothing for a
    // step the search does not have.
    std::optional<StepView> Step(CSearcher& searcher, std::int32_t k, std::size_t frontFrom,
                                 std::size_t frontCount) const;

    // The boards closed by step k, in the order they were taken off, up to `count` of them from
    // `from` on, and how many there are; nothing for a step the search does not have.
    struct ClosedPart {
        std::vector<ScoredBoard> boards;
        std::size_t from = 0;
        std::size_t size = 0;
    };
    std::optional<ClosedPart> Closed(CSearcher& searcher, std::int32_t k, std::size_t from,
                                     std::size_t count) const;

private:
    SearchRequest m_request;
    SearchResult m_result;
    std::vector<ScoredBoard> m_path;
};
