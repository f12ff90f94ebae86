/*
 * Sorts the boards of the goal's class by distance, working breadth-first outward from the goal; a
 * slide can be undone, so moves counted from the goal equal moves to it. The constructor does all
 * the searching, with m_boards as both its queue and its result. The queries only read the spans
 * that m_layerStarts marks off in it.
 */
#include "search/board/DistanceLayers.h"

#include "search/board/BoardGeometry.h"
#include "search/board/BoardIndex.h"

#include <cstddef>

DistanceLayers::DistanceLayers(const Board& goal) {
    std::vector<std::uint8_t> reached(kClassSize, 0);
    m_boards.reserve(kClassSize);
    const BoardCode first = PackBoard(goal);
    m_boards.push_back(first);
    reached[static_cast<std::size_t>(BoardIndex(first))] = 1;
    // Each turn takes the whole layer last found and lists the next one after it.
    std::size_t layerEnd = 0;
    while (layerEnd < m_boards.size()) {
        const std::size_t layerStart = layerEnd;
        // Fixed before the layer is expanded, since children are appended behind it. A goal with
        // its blank in a corner has two children, so the starts begin 0, 1, 3.
        layerEnd = m_boards.size();
        m_layerStarts.push_back(static_cast<std::int32_t>(layerStart));
        for (std::size_t at = layerStart; at < layerEnd; ++at) {
            const BoardCode code = m_boards[at];
            for (const int target : kNeighbours[CodeBlankCell(code)]) {
                if (target == kNoCell) continue;
                const BoardCode child = SlideBlank(code, target);
                std::uint8_t& seen = reached[static_cast<std::size_t>(BoardIndex(child))];
                if (seen) continue;
                // Marked on listing, not on expansion, so a board with two parents in one layer is
                // listed once.
                seen = 1;
                m_boards.push_back(child);
            }
        }
    }
    m_layerStarts.push_back(static_cast<std::int32_t>(m_boards.size()));
}

std::int32_t DistanceLayers::Farthest() const {
    // The closing end entry counts too: 33 entries mean layers 0 to 31.
    return static_cast<std::int32_t>(m_layerStarts.size()) - 2;
}

std::int32_t DistanceLayers::LayerSize(std::int32_t moves) const {
    if (moves < 0 || moves > Farthest()) return 0;
    const auto layer = static_cast<std::size_t>(moves);
    return m_layerStarts[layer + 1] - m_layerStarts[layer];
}

std::optional<Board> DistanceLayers::BoardAt(std::int32_t moves, std::uint64_t pick) const {
    const std::int32_t size = LayerSize(moves);
    if (size == 0) return std::nullopt;
    const std::uint64_t within = pick % static_cast<std::uint64_t>(size);
    const auto start = static_cast<std::uint64_t>(m_layerStarts[static_cast<std::size_t>(moves)]);
    return UnpackBoard(m_boards[static_cast<std::size_t>(start + within)]);
}
