#pragma once
// Tree search over the rows that order one open list (greedy best-first, A*, weighted A*,
// breadth-first): the driver BestFirstDriver() hands a request whose repeats are not Graph.
// It keeps no closed list and no table by board: every child it makes is a node of its own.
//
// The rule, that of the graph search (BestFirstCore.h) without its checks of repeated boards:
// - The start is the first node, with g = 0.
// - A node is taken off the open list by its row's key: the least key, then where the row says
//   so the least h, then the node added first.
// - The goal test is made when a node is taken off: the goal ends the search and is not
//   expanded. Any other node taken off is expanded.
// - An expansion makes the children in the move order Up, Right, Down, Left, each with g one
//   more, and adds every child it makes. RepeatCheck::Parent does not make the child that is
//   the board the expanded node came from (nothing counts it); RepeatCheck::None makes it too.
// - expanded counts the nodes expanded before the goal was taken off; generated the nodes
//   added, the start included; childrenMade the children made, so generated is always
//   childrenMade + 1. A path runs back from the goal's node through the nodes that added each.
// - The search stops with SearchEnd::OverBudget before an expansion past the request's budget,
//   or one that would make the nodes held more than the bound (kMostTreeNodes), or a node
//   deeper than kMostTreeDepth.

#include "search/searches/SearchRow.h"

#include <cstdint>
#include <optional>

// The nodes a tree search holds at most: 16 bytes each, and an entry of 8 bytes on the open
// list for each one not yet expanded (breadth-first needs none): about 400 MB at most, and
// half again while the lists grow. 2^24 nodes, so that a node's index fits the open list's
// entry.
inline constexpr std::int32_t kMostTreeNodes = 1 << 24;

// The largest g a node holds (19 bits of its record, as in the graph search's entries).
inline constexpr std::int32_t kMostTreeDepth = (1 << 19) - 1;

// The request's search with the estimate given (nullptr for none) as a tree search; the boards
// must be permutation boards that moves can join. `mostNodes`, from 1 to kMostTreeNodes, is the
// bound on the nodes held.
SearchResult SolveTree(const SearchRequest& request, const EstimateRow* estimate,
                       SearchTrace* trace, std::int32_t mostNodes = kMostTreeNodes);

// The counts alone; nothing where the search did not take off the goal.
std::optional<SearchCounts> CountTree(const SearchRequest& request, const EstimateRow* estimate,
                                      std::int32_t mostNodes = kMostTreeNodes);
