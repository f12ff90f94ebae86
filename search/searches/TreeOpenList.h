#pragma once
// The open lists of the tree search (TreeBestFirst.h), which hold the indexes of its nodes.
// Every node is added once and taken off at most once, so nothing on them goes stale. Both
// give the indexes in the order taken off: Pop, and Visit for the first few without taking
// them off.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The order of a node on a list by key: its key, its second key (h, or 0), its index, packed
// into one number that is least for the node taken off first.
struct TreeOrder {
    static constexpr int kIndexBits = 24;
    static constexpr int kSecondBits = 8;
    static constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

    static constexpr std::uint64_t Pack(std::uint32_t key, std::uint32_t second,
                                        std::uint32_t index) {
        return std::uint64_t{key} << (kIndexBits + kSecondBits) |
               std::uint64_t{second} << kIndexBits | index;
    }
    static constexpr std::uint32_t IndexOf(std::uint64_t order) {
        return static_cast<std::uint32_t>(order & kIndexMask);
    }
};

// Any key: a binary heap of the packed orders.
class CTreeHeap {
public:
    static constexpr bool kByKey = true;

    bool Empty() const { return m_heap.empty(); }
    std::size_t Size() const { return m_heap.size(); }

    void Push(std::uint32_t index, std::uint32_t key, std::uint32_t second) {
        m_heap.push_back(TreeOrder::Pack(key, second, index));
        std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
    }

    std::uint32_t Pop() {
        std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
        const std::uint64_t least = m_heap.back();
        m_heap.pop_back();
        return TreeOrder::IndexOf(least);
    }

    // Calls visit(index) in the order taken off until it returns false: a second heap of the
    // places whose parent place was visited, so that k visits cost k log k.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        if (m_heap.empty()) return;
        const auto later = [this](std::size_t a, std::size_t b) { return m_heap[a] > m_heap[b]; };
        std::vector<std::size_t> places{0};
        while (!places.empty()) {
            std::pop_heap(places.begin(), places.end(), later);
            const std::size_t place = places.back();
            places.pop_back();
            if (!visit(TreeOrder::IndexOf(m_heap[place]))) return;
            for (std::size_t child = 2 * place + 1; child <= 2 * place + 2; ++child) {
                if (child >= m_heap.size()) break;
                places.push_back(child);
                std::push_heap(places.begin(), places.end(), later);
            }
        }
    }

private:
    std::vector<std::uint64_t> m_heap;  // least first, by std::greater
};

// Every node has the same key (breadth-first): the nodes in the order added, which their
// indexes are; the list is the range of indexes not yet taken off.
class CTreeFifo {
public:
    static constexpr bool kByKey = false;

    bool Empty() const { return m_head == m_end; }
    std::size_t Size() const { return m_end - m_head; }
    void Push(std::uint32_t /*index*/, std::uint32_t /*key*/, std::uint32_t /*second*/) {
        ++m_end;
    }
    std::uint32_t Pop() { return m_head++; }

    template <class Visitor>
    void Visit(Visitor&& visit) const {
        for (std::uint32_t index = m_head; index < m_end; ++index) {
            if (!visit(index)) return;
        }
    }

private:
    std::uint32_t m_head = 0;
    std::uint32_t m_end = 0;
};
