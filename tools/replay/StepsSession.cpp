#include "tools/replay/StepsSession.h"

#include "search/searches/Searcher.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps expansion `wanted` alone, with the frontier up to `frontEnd` entries.
class CStepProbe final : public SearchTrace {
public:
    CStepProbe(std::int32_t wanted, std::size_t frontEnd) : m_wanted(wanted), m_frontEnd(frontEnd) {}

    void OnExpansion(const ExpansionStep& step) override {
        if (step.expanded == m_wanted) m_step = step;
    }
    std::size_t FrontEntries(std::int32_t expanded) const override {
        return expanded == m_wanted ? m_frontEnd : 0;
    }

    std::optional<ExpansionStep>& Step() { return m_step; }

private:
    std::int32_t m_wanted;
    std::size_t m_frontEnd;
    std::optional<ExpansionStep> m_step;
};

// Keeps the score of every path board as it was taken off, and the goal's.
class CPathScores final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { m_taken.push_back(step.taken); }
    std::size_t FrontEntries(std::int32_t /*expanded*/) const override { return 0; }
    void OnGoalTaken(const ScoredBoard& goal) override { m_goal = goal; }

    std::vector<ScoredBoard> Of(const std::vector<Board>& path) const {
        std::vector<ScoredBoard> scored;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (i + 1 == path.size() && m_goal) {
                scored.push_back(*m_goal);
                continue;
            }
            // A board is expanded once at most: its expansion is the one of its board.
            const auto taken = std::find_if(m_taken.begin(), m_taken.end(),
                                            [&](const ScoredBoard& t) { return t.board == path[i]; });
            const auto g = static_cast<std::int32_t>(i);
            scored.push_back(taken != m_taken.end() ? *taken : ScoredBoard{path[i], g, 0, 0});
        }
        return scored;
    }

private:
    std::vector<ScoredBoard> m_taken;
    std::optional<ScoredBoard> m_goal;
};

}  // namespace

const SearchResult& CStepsSession::Run(CSearcher& searcher, const SearchRequest& request) {
    m_request = request;
    m_request.order = ExpansionOrder::Dropped;
    CPathScores scores;
    m_result = searcher.Solve(m_request, &scores);
    m_path = scores.Of(m_result.path);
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
