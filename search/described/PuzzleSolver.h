#pragma once
// The search engine: a greedy best-first descent from a start board towards a goal board.
// It expands only the current node, drops children equal to any node generated before, moves
// on to the child with the smallest sum of Manhattan distances and never backtracks.
//
// The engine knows nothing of windows. Search runs to the end and leaves the outcome and every
// node with the solver; Run also posts the outcome through the engine's host (EngineHost.h),
// which the program connects to its main window. SetUp, which runs an input dialog, is defined
// with the dialogs.

#include "search/board/Board.h"
#include "search/board/BoardGeometry.h"
#include "search/described/PuzzleNode.h"
#include "search/described/SearchOutcome.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Every node of one search in the order of appending: the root, then for each expansion its
// duplicates and then its other children. Whoever holds the list owns the nodes.
using NodeList = std::vector<std::unique_ptr<CPuzzleNode>>;

class CPuzzleSolver {
public:
    // Run gives up when the node list holds this many nodes at the start of an iteration.
    static constexpr std::int32_t kNodeLimit = 284;
    // The distance of a value the goal does not hold; no real sum comes near it.
    static constexpr std::int32_t kNoDistance = ::kNoDistance;

    CPuzzleSolver() = default;
    virtual ~CPuzzleSolver() = default;
    CPuzzleSolver(const CPuzzleSolver&) = delete;
    CPuzzleSolver& operator=(const CPuzzleSolver&) = delete;

    // Runs the input dialog of the kind (0 simple, anything else advanced) and, on OK, builds
    // the root from the boards entered. False, with no node built, on anything but OK.
    bool SetUp(std::int32_t kind);

    // Stores both boards and makes the root (the start board, Chosen, on the path) current.
    void CreateRoot(const Board& start, const Board& goal);

    // Searches to the end and returns the outcome, posting nothing and handing nothing over:
    // every node stays in Nodes(). A second call returns the same outcome; a solver without a
    // root has nothing to search and ends Exhausted.
    SearchOutcome Search();

    // Searches to the end, posts the outcome and hands the node list over on Found and GaveUp.
    // On Exhausted it returns nothing and keeps its nodes until it is destroyed.
    std::optional<NodeList> Run();

    // The goal board CreateRoot stored (all zeros before it ran).
    const Board& Goal() const { return m_goal; }

    // The outcome of the search, once it has run.
    std::optional<SearchOutcome> Outcome() const { return m_outcome; }
    // The nodes the solver still holds: all of them after Search, or after Run ended Exhausted;
    // none after Run handed them over.
    const NodeList& Nodes() const { return m_nodes; }

    // The sum of the Manhattan distances of the node's tiles to their goal cells (blank
    // excluded), or kNoDistance when the node holds a value the goal does not.
    std::int32_t Heuristic(const CPuzzleNode& node) const;
    // The Manhattan distance from (row, col) to the first goal cell holding the value.
    std::int32_t TileDistance(std::int32_t value, int row, int col) const;

private:
    using Children = std::vector<std::unique_ptr<CPuzzleNode>>;

    SearchOutcome SearchToEnd();
    void FindAllowedMoves();
    bool Expand();
    void DropDuplicates(Children& children);
    bool ChooseNext(Children& children);
    bool IsListed(const CPuzzleNode& node) const;

    Board m_start{};
    Board m_goal{};
    NodeList m_nodes;
    std::int32_t m_depth = 0;
    MoveFlags m_allowed{};
    CPuzzleNode* m_current = nullptr;
    std::optional<SearchOutcome> m_outcome;
};
