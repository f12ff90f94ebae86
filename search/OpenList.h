#pragma once
// The open list of the best-first searches: a binary heap of entries ordered by one 64-bit key,
// smallest first. Entries are never removed from the middle: a search that makes an entry
// stale skips it when it is taken off (lazy deletion).

#include "search/PackedBoard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

// The key (first, second, order added) in one integer, compared as a whole: `first` in bits 44
// to 63, `second` in bits 32 to 43, the order added in bits 0 to 31. The searches' parts are
// small: g and h stay below 2^18 (a path never visits a board twice) and h below 2^6; more than
// 2^32 entries would not fit in memory.
constexpr std::uint64_t OpenKey(std::uint32_t first, std::uint32_t second, std::uint32_t added) {
    return static_cast<std::uint64_t>(first) << 44 | static_cast<std::uint64_t>(second) << 32 |
           added;
}

struct OpenEntry {
    std::uint64_t key = 0;
    BoardCode code = 0;
    std::int32_t rank = 0;  // the board's permutation rank
    std::int32_t g = 0;
    std::int32_t h = 0;
};

class COpenList {
public:
    void Clear() { m_heap.clear(); }
    bool Empty() const { return m_heap.empty(); }

    void Push(const OpenEntry& entry) {
        m_heap.push_back(entry);
        std::push_heap(m_heap.begin(), m_heap.end(), Later{});
    }

    // The entry with the smallest key; the list must not be empty.
    OpenEntry Pop() {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{});
        const OpenEntry entry = m_heap.back();
        m_heap.pop_back();
        return entry;
    }

    // Up to `count` entries for which `isLive(entry)` holds, smallest key first, into `out`;
    // the heap is left as it is. Walks the heap from its root, so the cost grows with what it
    // visits, not with the size of the list.
    template <class IsLive>
    void Front(std::size_t count, IsLive&& isLive, std::vector<OpenEntry>& out) const {
        out.clear();
        auto laterIndex = [this](std::size_t a, std::size_t b) {
            return Later{}(m_heap[a], m_heap[b]);
        };
        std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(laterIndex)> next(
            laterIndex);
        if (!m_heap.empty()) next.push(0);
        while (!next.empty() && out.size() < count) {
            const std::size_t at = next.top();
            next.pop();
            if (isLive(m_heap[at])) out.push_back(m_heap[at]);
            for (std::size_t child = 2 * at + 1; child <= 2 * at + 2; ++child) {
                if (child < m_heap.size()) next.push(child);
            }
        }
    }

private:
    // A type rather than a function, so that the heap's algorithms inline the comparison.
    struct Later {
        bool operator()(const OpenEntry& a, const OpenEntry& b) const { return a.key > b.key; }
    };

    std::vector<OpenEntry> m_heap;
};
