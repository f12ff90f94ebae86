#pragma once
// The yardstick the engine's best-first core is measured against: an A* with Manhattan
// distances and a breadth-first search for the 8-puzzle, each as small as it can be while doing
// the same work as the core, written here from scratch and sharing none of the engine's code.
// A board is one 64-bit code (four bits a cell, the blank's cell in bits 36 to 39); the open
// list of A* is a first-in, first-out bucket for each pair (f, h), that of breadth-first one
// first-in, first-out queue; each child's permutation rank is computed once and indexes one
// byte for each of the 9! permutations (0 for a board not added, else its g + 1, the top bit
// set once it is closed).
//
// The rule is the core's, so that the counts agree on every board: the least f, then the least
// h, then the board added first is taken off; the goal test is made when a board is taken off;
// a child is added unless it is closed or was already added with a g that is not larger, and
// an entry whose board was added again with a smaller g, or was closed, is skipped when taken
// off. expanded counts the boards expanded before the goal was taken off, generated the boards
// added, the start included. The move back to the board that added the one expanded is not
// tried: that board is closed, so the child would not be added.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using MinimalCells = std::array<std::int32_t, 9>;  // row by row, 0 the blank

struct MinimalCounts {
    bool found = false;
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::int32_t moves = 0;
};

// Both searches keep their tables from one search to the next. The boards must be permutations
// of 0 to 8 that moves can join.
class CMinimalAStar {
public:
    CMinimalAStar();
    MinimalCounts Solve(const MinimalCells& start, const MinimalCells& goal);

private:
    struct Entry {
        std::uint64_t code;
        std::uint32_t rank;
        std::uint8_t g;
        std::uint8_t h;
        std::uint8_t from;  // the blank's cell in the board that added it
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::size_t head = 0;
    };

    void Push(const Entry& entry);

    std::vector<std::uint8_t> m_seen;
    std::vector<std::uint32_t> m_touched;
    std::vector<Bucket> m_buckets;  // by f * (largest h + 1) + h
    std::size_t m_low = 0;          // no bucket below holds an entry
    std::size_t m_high = 0;         // nor any above
    std::array<std::array<std::uint8_t, 9>, 9> m_distance{};  // [tile][cell]
};

class CMinimalBreadthFirst {
public:
    CMinimalBreadthFirst();
    MinimalCounts Solve(const MinimalCells& start, const MinimalCells& goal);

private:
    struct Entry {
        std::uint64_t code;
        std::uint32_t g;
        std::uint32_t from;
    };

    std::vector<std::uint8_t> m_seen;
    std::vector<std::uint32_t> m_touched;
    std::vector<Entry> m_queue;
};
