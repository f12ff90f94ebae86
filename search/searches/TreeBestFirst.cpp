#include "search/searches/TreeBestFirst.h"

#include "search/estimates/Estimates.h"
#include "search/searches/BestFirstCore.h"
#include "search/searches/TreeOpenList.h"

#include <algorithm>
#include <vector>

namespace {

using best_first_detail::FromOf;
using best_first_detail::GOf;
using best_first_detail::HOf;
using best_first_detail::kNoFrom;
using best_first_detail::PackGh;

constexpr std::uint32_t kNoNode = 0xFFFFFFFF;

static_assert(kMostTreeNodes <= (std::int64_t{1} << TreeOrder::kIndexBits));
static_assert(kMostTreeDepth < (1 << (32 - best_first_detail::kGShift)));

struct TreeNode {
    BoardCode code = 0;
    std::uint32_t parent = kNoNode;  // the node that added it; kNoNode for the start
    std::uint32_t gh = 0;            // g, the blank's cell in its parent, h (BestFirstCore.h)
};

enum class End { Found, Exhausted, OverBudget };

// One tree search. Queue: CTreeHeap, or CTreeFifo where the key rule gives every node the same
// key.
template <class Estimate, class Queue>
class CTreeSearch {
public:
    CTreeSearch(const SearchRequest& request, SearchTrace* trace, std::int32_t mostNodes)
        : m_rule(request.search->key(request.weight)), m_estimate(request.goal),
          m_goal(PackBoard(request.goal)), m_repeats(request.repeats),
          m_budget(std::max(request.budget, 0)),
          m_mostNodes(static_cast<std::size_t>(std::clamp(mostNodes, 1, kMostTreeNodes))),
          m_keepOrder(request.order == ExpansionOrder::Kept), m_trace(trace),
          m_branch(trace != nullptr && trace->WantsBranch()) {}

    End Run(const Board& start) {
        const BoardCode code = PackBoard(start);
        const auto h = static_cast<std::uint32_t>(m_estimate.Value(code));
        Add(code, kNoNode, PackGh(0, kNoFrom, h));
        while (!m_open.Empty()) {
            const std::uint32_t at = m_open.Pop();
            const TreeNode node = m_nodes[at];
            if (m_trace != nullptr) NoteTies(node.gh);
            if (node.code == m_goal) {
                m_goalNode = at;
                if (m_trace != nullptr) m_trace->OnGoalTaken(Scored(node));
                return End::Found;
            }
            if (!HasRoom(node)) return End::OverBudget;
            ++m_expanded;
            if (m_keepOrder) m_order.push_back(at);
            Expand(at, node);
        }
        return End::Exhausted;
    }

    SearchCounts Counts() const {
        return {.expanded = m_expanded,
                .generated = static_cast<std::int32_t>(m_nodes.size()),
                .moves = m_goalNode == kNoNode ? 0 : GOf(m_nodes[m_goalNode].gh),
                .childrenMade = m_childrenMade};
    }

    // The boards from the start to the goal, after Found.
    std::vector<Board> Path() const {
        std::vector<Board> path;
        for (std::uint32_t at = m_goalNode; at != kNoNode; at = m_nodes[at].parent) {
            path.push_back(UnpackBoard(m_nodes[at].code));
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::vector<TakenBoard> Order() const {
        std::vector<TakenBoard> order;
        order.reserve(m_order.size());
        for (std::uint32_t at : m_order) {
            const TreeNode& node = m_nodes[at];
            order.push_back({node.code, GOf(node.gh), HOf(node.gh), KeyOf(node.gh)});
        }
        return order;
    }

private:
    std::int32_t KeyOf(std::uint32_t gh) const { return m_rule.KeyOf(GOf(gh), HOf(gh)); }

    // The second part of a node's order on the list: h where the rule then orders by it.
    std::uint32_t SecondOf(std::uint32_t gh) const {
        return m_rule.thenEstimate ? static_cast<std::uint32_t>(HOf(gh)) : 0;
    }

    ScoredBoard Scored(const TreeNode& node) const {
        return {UnpackBoard(node.code), GOf(node.gh), HOf(node.gh), KeyOf(node.gh)};
    }

    // The children the node makes when it is expanded.
    std::size_t ChildrenOf(const TreeNode& node) const {
        const auto moves =
            static_cast<std::size_t>(kMoveCount[static_cast<std::size_t>(CodeBlankCell(node.code))]);
        const bool skipsParent = m_repeats == RepeatCheck::Parent && node.parent != kNoNode;
        return skipsParent ? moves - 1 : moves;
    }

    // Whether the budget and the bounds leave room to expand the node.
    bool HasRoom(const TreeNode& node) const {
        return m_expanded < m_budget && m_nodes.size() + ChildrenOf(node) <= m_mostNodes &&
               GOf(node.gh) < kMostTreeDepth;
    }

    void Add(BoardCode code, std::uint32_t parent, std::uint32_t gh) {
        const auto index = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back({code, parent, gh});
        m_open.Push(index, static_cast<std::uint32_t>(KeyOf(gh)), SecondOf(gh));
        if (m_trace != nullptr) CountLive(gh, 1);
        if (m_branch) m_firstChild.push_back(kNoNode);
    }

    void Expand(std::uint32_t at, const TreeNode& node) {
        const int blank = CodeBlankCell(node.code);
        const int from = m_repeats == RepeatCheck::Parent ? FromOf(node.gh) : kNoCell;
        const std::uint32_t g = static_cast<std::uint32_t>(GOf(node.gh)) + 1;
        const std::int32_t h = HOf(node.gh);
        SearchTrace* const told =
            m_trace != nullptr && m_trace->Wants(m_expanded) ? m_trace : nullptr;
        if (told) m_step.children.clear();
        if (m_branch) m_firstChild[at] = static_cast<std::uint32_t>(m_nodes.size());
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell || target == from) continue;
            ++m_childrenMade;
            const BoardCode child = SlideBlank(node.code, target);
            const auto childH = static_cast<std::uint32_t>(m_estimate.AfterMove(node.code, target, h));
            const std::uint32_t gh = PackGh(g, static_cast<std::uint32_t>(blank), childH);
            Add(child, at, gh);
            if (told) m_step.children.push_back({Scored(m_nodes.back()), ChildFate::Added});
        }
        if (told) Report(node);
    }

    // Under a trace: the nodes on the list with a node's key, and with its key and h, one more
    // or one fewer.
    void CountLive(std::uint32_t gh, std::int32_t change) {
        const auto key = static_cast<std::size_t>(KeyOf(gh));
        const std::size_t keyAndH = key * (Estimate::kMost + 1) + static_cast<std::size_t>(HOf(gh));
        if (key >= m_liveByKey.size()) m_liveByKey.resize(key + 1, 0);
        if (keyAndH >= m_liveByKeyAndH.size()) m_liveByKeyAndH.resize(keyAndH + 1, 0);
        m_liveByKey[key] += change;
        m_liveByKeyAndH[keyAndH] += change;
    }

    // Under a trace: the ties of a node as it is taken off, which then leaves the list.
    void NoteTies(std::uint32_t gh) {
        const auto key = static_cast<std::size_t>(KeyOf(gh));
        m_step.tiedOnKey = m_liveByKey[key];
        m_step.tiedOnKeyAndEstimate =
            m_rule.thenEstimate
                ? m_liveByKeyAndH[key * (Estimate::kMost + 1) + static_cast<std::size_t>(HOf(gh))]
                : m_liveByKey[key];
        CountLive(gh, -1);
    }

    // The ancestors of the node, the start first, each with its children in the tree.
    [[gnu::cold]] void Branch(const TreeNode& node, std::vector<BranchLevel>& branch) const {
        std::vector<std::uint32_t> chain;
        for (std::uint32_t at = node.parent; at != kNoNode; at = m_nodes[at].parent) {
            chain.push_back(at);
        }
        for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
            BranchLevel level{Scored(m_nodes[*at]), {}};
            for (std::uint32_t child = m_firstChild[*at];
                 child < m_nodes.size() && m_nodes[child].parent == *at; ++child) {
                const TreeState state = m_firstChild[child] == kNoNode ? TreeState::Open
                                                                        : TreeState::Closed;
                level.children.push_back({Scored(m_nodes[child]), state});
            }
            branch.push_back(std::move(level));
        }
    }

    [[gnu::cold]] void Report(const TreeNode& node) {
        m_step.taken = Scored(node);
        m_step.openFront.clear();
        const std::size_t wanted = m_trace->FrontEntries(m_expanded);
        if (wanted > 0) {
            m_open.Visit([&](std::uint32_t at) {
                m_step.openFront.push_back(Scored(m_nodes[at]));
                return m_step.openFront.size() < wanted;
            });
        }
        m_step.expanded = m_expanded;
        m_step.generated = static_cast<std::int32_t>(m_nodes.size());
        m_step.open = static_cast<std::int32_t>(m_open.Size());
        m_step.branch.clear();
        if (m_branch) Branch(node, m_step.branch);
        m_trace->OnExpansion(m_step);
    }

    KeyRule m_rule;
    Estimate m_estimate;
    BoardCode m_goal;
    RepeatCheck m_repeats;
    std::int32_t m_budget;
    std::size_t m_mostNodes;
    bool m_keepOrder;
    SearchTrace* m_trace;
    bool m_branch;  // the trace wants each step's branch
    std::vector<TreeNode> m_nodes;
    Queue m_open;
    std::vector<std::uint32_t> m_order;  // the nodes expanded, in the order taken off
    std::uint32_t m_goalNode = kNoNode;
    std::int32_t m_expanded = 0;
    std::int32_t m_childrenMade = 0;
    // Under a trace: each node's first child, kNoNode until it is expanded (its children are
    // the nodes from there on that it added); the live nodes by key, and by key and h.
    std::vector<std::uint32_t> m_firstChild;
    std::vector<std::int32_t> m_liveByKey;
    std::vector<std::int32_t> m_liveByKeyAndH;
    ExpansionStep m_step;
};

// Calls run.template operator()<Estimate, Queue>() with the estimate's type and the queue of
// the request's key rule.
template <class Run>
decltype(auto) WithTreeSearch(const SearchRequest& request, const EstimateRow* estimate,
                              Run&& run) {
    return WithEstimate(estimate, [&]<class Estimate>() {
        if (request.search->key(request.weight).ByOrderAlone()) {
            return run.template operator()<Estimate, CTreeFifo>();
        }
        return run.template operator()<Estimate, CTreeHeap>();
    });
}

SearchEnd EndOf(End end) {
    switch (end) {
        case End::Found: return SearchEnd::Found;
        case End::OverBudget: return SearchEnd::OverBudget;
        case End::Exhausted: break;
    }
    // Parity promised a path; an open list that runs dry has proved there is none.
    return SearchEnd::Unsolvable;
}

}  // namespace

SearchResult SolveTree(const SearchRequest& request, const EstimateRow* estimate,
                       SearchTrace* trace, std::int32_t mostNodes) {
    return WithTreeSearch(request, estimate, [&]<class Estimate, class Queue>() {
        CTreeSearch<Estimate, Queue> search(request, trace, mostNodes);
        const SearchEnd outcome = EndOf(search.Run(request.start));
        SearchResult result = ResultOf(outcome, search.Counts(), search.Order());
        if (outcome == SearchEnd::Found) result.path = search.Path();
        return result;
    });
}

std::optional<SearchCounts> CountTree(const SearchRequest& request, const EstimateRow* estimate,
                                      std::int32_t mostNodes) {
    SearchRequest counting = request;
    counting.order = ExpansionOrder::Dropped;
    return WithTreeSearch(request, estimate, [&]<class Estimate, class Queue>() {
        CTreeSearch<Estimate, Queue> search(counting, nullptr, mostNodes);
        if (search.Run(counting.start) != End::Found) return std::optional<SearchCounts>();
        return std::optional(search.Counts());
    });
}
