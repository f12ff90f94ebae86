#pragma once
// The open lists of the best-first core. The one for any key: one first-in, first-out bucket
// for each key, the least
// non-empty bucket found through a bit for each bucket. Entries are never removed from the
// middle: a search that makes an entry stale skips it when it is taken off. Buckets keep their
// room from one search to the next.

#include "search/board/PackedBoard.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

struct OpenEntry {
    BoardCode code = 0;
    std::uint32_t index = 0;  // BoardIndex(code)
    std::uint32_t gh = 0;     // g, the blank's cell in the board that added it, h (BestFirstCore.h)
};

class CBucketQueue {
public:
    static constexpr bool kFirstInFirstOut = false;

    bool Empty() const { return m_count == 0; }

    void Push(std::size_t key, const OpenEntry& entry) {
        if (key >= m_buckets.size()) Grow(key);
        m_buckets[key].entries.push_back(entry);
        const std::size_t word = key / 64;
        m_words[word] |= std::uint64_t{1} << (key % 64);
        if (word < m_low) m_low = word;
        ++m_count;
    }

    // The entry of least key added first; the queue must not be empty.
    OpenEntry Pop() {
        while (m_words[m_low] == 0) ++m_low;
        const std::size_t key = m_low * 64 + static_cast<std::size_t>(std::countr_zero(m_words[m_low]));
        Bucket& bucket = m_buckets[key];
        const OpenEntry entry = bucket.entries[bucket.head++];
        if (bucket.head == bucket.entries.size()) {
            bucket.entries.clear();
            bucket.head = 0;
            m_words[m_low] &= ~(std::uint64_t{1} << (key % 64));
        }
        --m_count;
        return entry;
    }

    void Clear() {
        for (std::size_t word = 0; word < m_words.size(); ++word) {
            for (std::uint64_t left = m_words[word]; left != 0; left &= left - 1) {
                Bucket& bucket = m_buckets[word * 64 + static_cast<std::size_t>(std::countr_zero(left))];
                bucket.entries.clear();
                bucket.head = 0;
            }
            m_words[word] = 0;
        }
        m_low = 0;
        m_count = 0;
    }

    // Calls visit(entry) for the entries in the order they would be taken off, until it
    // returns false; the queue is left as it is.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        for (std::size_t word = m_low; word < m_words.size(); ++word) {
            for (std::uint64_t left = m_words[word]; left != 0; left &= left - 1) {
                const Bucket& bucket = m_buckets[word * 64 + static_cast<std::size_t>(std::countr_zero(left))];
                for (std::size_t i = bucket.head; i < bucket.entries.size(); ++i) {
                    if (!visit(bucket.entries[i])) return;
                }
            }
        }
    }

private:
    struct Bucket {
        std::vector<OpenEntry> entries;
        std::size_t head = 0;
    };

    void Grow(std::size_t key) {
        const std::size_t size = std::max<std::size_t>(key + 1, 2 * m_buckets.size());
        m_buckets.resize((size + 63) / 64 * 64);
        m_words.resize(m_buckets.size() / 64);
        if (m_count == 0) m_low = 0;
    }

    std::vector<Bucket> m_buckets;
    std::vector<std::uint64_t> m_words;  // bit k % 64 of word k / 64: bucket k holds entries
    std::size_t m_low = 0;               // no word below holds a bit
    std::size_t m_count = 0;
};

// The open list of a search whose key is the same for every board (breadth-first): the order
// added alone, one queue.
class CFifoQueue {
public:
    static constexpr bool kFirstInFirstOut = true;

    bool Empty() const { return m_head == m_entries.size(); }
    void Push(std::size_t /*key*/, const OpenEntry& entry) { m_entries.push_back(entry); }
    OpenEntry Pop() { return m_entries[m_head++]; }
    void Clear() {
        m_entries.clear();
        m_head = 0;
    }

    template <class Visitor>
    void Visit(Visitor&& visit) const {
        for (std::size_t i = m_head; i < m_entries.size(); ++i) {
            if (!visit(m_entries[i])) return;
        }
    }

private:
    std::vector<OpenEntry> m_entries;
    std::size_t m_head = 0;
};
