#pragma once
// What runs the searches of the table (Searches.h): the tables they keep by board index (one
// slot for each board of the start's class), which a searcher keeps from one search to the
// next, so that many searches cost one allocation. It holds no state shared with any other
// object: threads may search at once, each with a searcher of its own.

#include "search/searches/BucketQueue.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <cstdint>
#include <optional>
#include <vector>

// The tables, for the drivers. Slots hold 0 for a board not added, else its g + 1, with the
// top bit set once it is closed: a byte where the search adds no board beyond the shortest
// length plus one, which keeps the table in the cache, else four bytes.
struct SearchTables {
    SearchTables();

    // The slots of one width, and the indexes of those a search has changed.
    template <class Slot>
    struct Table {
        std::vector<Slot> slots;
        std::vector<std::uint32_t> touched;

        // Clears every slot the searches before changed.
        void Reset() {
            for (std::uint32_t index : touched) slots[index] = 0;
            touched.clear();
        }
    };

    Table<std::uint8_t> narrow;
    Table<std::uint32_t> wide;
    std::vector<std::uint8_t> from;  // the blank's cell in the board that added it last
    CBucketQueue buckets;
    CFifoQueue fifo;
    std::vector<OpenEntry> order;  // the boards expanded, as they were taken off
    ExpansionStep step;
    // Under a trace: the live entries of each bucket of the open list, for the ties a step
    // reports.
    std::vector<std::int32_t> liveByBucket;

    template <class Slot>
    Table<Slot>& Slots();
    template <class Queue>
    Queue& Open();
};

template <>
inline SearchTables::Table<std::uint8_t>& SearchTables::Slots<std::uint8_t>() {
    return narrow;
}
template <>
inline SearchTables::Table<std::uint32_t>& SearchTables::Slots<std::uint32_t>() {
    return wide;
}

template <>
inline CBucketQueue& SearchTables::Open<CBucketQueue>() {
    return buckets;
}
template <>
inline CFifoQueue& SearchTables::Open<CFifoQueue>() {
    return fifo;
}

class CSearcher {
public:
    // Any pair of boards: one that is no arrangement of 0 to 8 is refused, a pair whose tiles'
    // inversion parities differ is Unsolvable at once, nothing searched. With a trace, every
    // expansion is also reported to it while the search runs. The row must not be the
    // described search's.
    SearchResult Solve(const SearchRequest& request, SearchTrace* trace = nullptr);

    // The counts alone, for permutation boards that moves can join; nothing otherwise.
    std::optional<SearchCounts> Count(const SearchRequest& request);

    SearchTables& Tables() { return m_tables; }

private:
    SearchTables m_tables;
};
