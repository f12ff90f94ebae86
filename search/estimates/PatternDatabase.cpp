#include "search/estimates/PatternDatabase.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using namespace pattern_detail;

using PartEntries = std::array<std::uint8_t, kKeys>;

// The goal cells of a part's members, as a key.
std::uint32_t GoalKey(const Board& goal, int part) {
    std::uint32_t key = 0;
    for (int place = 0; place < kMembers; ++place) {
        const std::int32_t value = place == 0 ? 0 : part * kPartTiles + place;
        key += static_cast<std::uint32_t>(FirstCellHolding(goal, value)) * kPower[place];
    }
    return key;
}

// A search from the goal's placing by cost, layer by layer: the placings of entry d are those
// reached from the layer's first ones by free moves (the blank swapping with a tile of the
// other part, which the key does not hold), and each move of one of the part's tiles from them
// reaches one of entry d + 1 at most. Every move can be made back at its cost, so the fewest
// costs from the goal are those to it.
void Fill(PartEntries& entries, std::uint32_t goalKey) {
    entries.fill(CPatternTables::kUnreached);
    entries[goalKey] = 0;
    std::vector<std::uint32_t> layer{goalKey};
    std::vector<std::uint32_t> nextLayer;
    for (std::uint8_t entry = 0; !layer.empty(); ++entry) {
        while (!layer.empty()) {
            const std::uint32_t key = layer.back();
            layer.pop_back();
            if (entries[key] != entry) continue;  // reached by free moves in an earlier layer
            std::array<int, kMembers> cells{};
            for (std::uint32_t rest = key; int& cell : cells) {
                cell = static_cast<int>(rest % kBoardCells);
                rest /= kBoardCells;
            }
            for (const int target : kNeighbours[cells[0]]) {
                if (target == kNoCell) continue;
                // The blank's place weighs 1; a tile of the part on the target takes its cell.
                std::uint32_t child = key - static_cast<std::uint32_t>(cells[0]) + static_cast<std::uint32_t>(target);
                int moved = 0;
                for (int place = 1; place < kMembers; ++place) {
                    if (cells[place] == target) moved = place;
                }
                if (moved != 0) {
                    child = child + static_cast<std::uint32_t>(cells[0]) * kPower[moved] -
                            static_cast<std::uint32_t>(target) * kPower[moved];
                }
                const auto reached = static_cast<std::uint8_t>(entry + (moved != 0 ? 1 : 0));
                if (entries[child] <= reached) continue;
                entries[child] = reached;
                (moved != 0 ? nextLayer : layer).push_back(child);
            }
        }
        layer.swap(nextLayer);
    }
}

}  // namespace

CPatternTables::CPatternTables(const Board& goal) : m_goal(goal) {
    for (int part = 0; part < kParts; ++part) Fill(m_entries[part], GoalKey(goal, part));
}

std::int32_t CPatternTables::Most(int part) const {
    std::int32_t most = 0;
    for (const std::uint8_t entry : m_entries[part]) {
        if (entry != kUnreached) most = std::max<std::int32_t>(most, entry);
    }
    return most;
}

std::int32_t CPatternTables::Reached(int part) const {
    const auto& entries = m_entries[part];
    return static_cast<std::int32_t>(
        std::count_if(entries.begin(), entries.end(), [](std::uint8_t entry) { return entry != kUnreached; }));
}

std::shared_ptr<const CPatternTables> PatternTablesFor(const Board& goal) {
    constexpr std::size_t kKeptGoals = 4;
    // Each thread its own, so that no lock is needed; the oldest goal makes way for a new one.
    thread_local std::array<std::shared_ptr<const CPatternTables>, kKeptGoals> kept;
    thread_local std::size_t oldest = 0;
    for (const std::shared_ptr<const CPatternTables>& tables : kept) {
        if (tables != nullptr && tables->Goal() == goal) return tables;
    }
    auto built = std::make_shared<const CPatternTables>(goal);
    kept[oldest] = built;
    oldest = (oldest + 1) % kKeptGoals;
    return built;
}
