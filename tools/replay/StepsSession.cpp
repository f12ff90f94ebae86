#include "tools/replay/StepsSession.h"

#include "search/board/PackedBoard.h"
#include "search/searches/Searcher.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps expansion `wanted` alone, with the frontier up to `frontEnd` entries.
class CStepProbe final : public SearchTrace {
public:
    CStepProbe(std::int32_t wanted, std::size_t frontEnd) : m_wanted(wanted), m_frontEnd(frontEnd) {}

    void OnExpansion(const ExpansionStep& step) override { m_step = step; }
    bool Wants(std::int32_t expanded) const override { return expanded == m_wanted; }
    std::size_t FrontEntries(std::int32_t expanded) const override {
        return expanded == m_wanted ? m_frontEnd : 0;
    }
    bool WantsBranch() const override { return true; }

    std::optional<ExpansionStep>& Step() { return m_step; }

private:
    std::int32_t m_wanted;
    std::size_t m_frontEnd;
    std::optional<ExpansionStep> m_step;
};

// Each path board scored as the search scored it: the boards but the goal as they were taken
// off (a board is expanded once at most), the goal as the search ended.
std::vector<ScoredBoard> PathScores(const SearchResult& result, const ScoredBoard& goal) {
    std::vector<ScoredBoard> scored;
    for (std::size_t i = 0; i < result.path.size(); ++i) {
        scored.push_back({result.path[i], static_cast<std::int32_t>(i), 0, 0});
    }
    for (const TakenBoard& taken : result.order) {
        const auto g = static_cast<std::size_t>(taken.g);
        if (g + 1 < result.path.size() && PackBoard(result.path[g]) == taken.code) {
            scored[g] = {result.path[g], taken.g, taken.h, taken.key};
        }
    }
    if (!scored.empty()) scored.back() = goal;
    return scored;
}

// Keeps the goal as it was taken off, and nothing of the steps.
class CGoalTaken final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& /*step*/) override {}
    bool Wants(std::int32_t /*expanded*/) const override { return false; }
    void OnGoalTaken(const ScoredBoard& goal) override { m_goal = goal; }

    const ScoredBoard& Goal() const { return m_goal; }

private:
    ScoredBoard m_goal;
};

}  // namespace

bool ReplaysSteps(const SearchRow& search) {
    return search.IsDescribed() || search.frontier == SearchFrontier::OpenList;
}

const SearchResult& CStepsSession::Run(CSearcher& searcher, const SearchRequest& request) {
    m_request = request;
    m_request.order = ExpansionOrder::Kept;
    CGoalTaken goal;
    m_result = searcher.Solve(m_request, &goal);
    m_path = PathScores(m_result, goal.Goal());
    // The order served the path's scores; the steps are asked of the search itself.
    m_result.order = {};
    m_request.order = ExpansionOrder::Dropped;
    return m_result;
}

std::int32_t CStepsSession::LastStep() const {
    return m_result.outcome == SearchEnd::Found && m_request.search ? m_result.expanded + 1 : -1;
}

std::optional<StepView> CStepsSession::Step(CSearcher& searcher, std::int32_t k,
                                            std::size_t frontFrom, std::size_t frontCount) const {
    if (k < 0 || k > LastStep()) return std::nullopt;
    StepView view;
    view.number = k;
    view.frontFrom = frontFrom;
    if (k == 0) {
        view.kind = StepKind::Start;
        view.step.taken = m_path.front();
        if (frontFrom == 0 && frontCount > 0) view.step.openFront.push_back(m_path.front());
        view.step.generated = 1;
        view.step.open = 1;
        return view;
    }
    if (k == LastStep()) {
        view.kind = StepKind::End;
        view.step.taken = m_path.back();
        view.step.expanded = m_result.expanded;
        view.step.generated = m_result.generated;
        return view;
    }
    CStepProbe probe(k, frontFrom + frontCount);
    searcher.Solve(m_request, &probe);
    if (!probe.Step()) return std::nullopt;
    view.kind = StepKind::Expansion;
    view.step = std::move(*probe.Step());
    std::vector<ScoredBoard>& front = view.step.openFront;
    front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(std::min(frontFrom, front.size())));
    return view;
}

std::optional<CStepsSession::ClosedPart> CStepsSession::Closed(CSearcher& searcher,
                                                               std::int32_t k, std::size_t from,
                                                               std::size_t count) const {
    if (k < 0 || k > LastStep()) return std::nullopt;
    // The order the search takes its boards off in, which the core keeps for the asking.
    SearchRequest ordered = m_request;
    ordered.order = ExpansionOrder::Kept;
    const SearchResult result = searcher.Solve(ordered);
    ClosedPart part;
    part.size = std::min(static_cast<std::size_t>(k), result.order.size());
    part.from = from;
    for (std::size_t i = from; i < part.size && i - from < count; ++i) {
        part.boards.push_back(result.order[i].Scored());
    }
    return part;
}
