/*
 * Packs a recorded search into the short strings of StepsData. EncodeSteps walks the expansions in
 * order, and each board it meets goes through one shared CBoardNumbers, which writes the board's
 * cells, h and name once and returns its number. The step strings then hold only numbers, so the
 * lists of boards fill as a side effect of writing the steps. One board that is not a permutation
 * makes the whole encoding return nothing.
 */
#include "tools/replay/StepsData.h"

#include "draw/ResultBoards.h"
#include "search/board/BoardGeometry.h"
#include "search/searches/SearchRow.h"
#include "tools/replay/StepSentences.h"

#include <string_view>
#include <unordered_map>

namespace {

// Numbers the boards in the order they first appear, writing each one's cells, h and name.
class CBoardNumbers {
public:
    // Keeps a reference and writes through it, so the data must outlive this object.
    explicit CBoardNumbers(StepsData& data) : m_data(data) {}

    // The board's number, or nothing when its cells are not digits.
    std::optional<int> Of(const ScoredBoard& scored) {
        if (!IsPermutationBoard(scored.board)) return std::nullopt;
        // Read before the insertion, the size is the next free number: 0 for the first board. For
        // a board already known, try_emplace leaves the old number in place and this one goes
        // unused.
        const int next = static_cast<int>(m_numbers.size());
        const auto [at, added] = m_numbers.try_emplace(PermutationRank(scored.board), next);
        if (added) Write(scored);
        return at->second;
    }

private:
    void Write(const ScoredBoard& scored) {
        // The new board is already in the map here, so a size of 1 marks the first one, which
        // needs no separator before it. The three lists grow together, and a board's number is its
        // position in each.
        const bool first = m_numbers.size() == 1;
        if (!first) {
            m_data.boards += ' ';
            m_data.h += ' ';
            m_data.names += '|';
        }
        for (const std::int32_t value : scored.board.cells) m_data.boards += char('0' + value);
        // Written at the first sight of the board only. The g and the key can differ from one
        // sight to the next, so they travel in the entries instead.
        m_data.h += std::to_string(scored.h);
        m_data.names += BoardText(scored.board);
    }

    StepsData& m_data;
    std::unordered_map<std::int32_t, int> m_numbers;
};

int FateNumber(ChildFate fate) {
    switch (fate) {
        case ChildFate::Added: return 0;
        case ChildFate::AddedAgain: return 1;
        case ChildFate::Closed: return 2;
        case ChildFate::AlreadyAdded: return 3;
    }
    return 0;
}

// Base 36, lower case: a third shorter than decimal for the numbers of thousands of boards.
// Every number written (a board's number, g, a count) is at least 0.
std::string Base36(std::int32_t number) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    auto rest = static_cast<std::uint32_t>(number);
    // The body runs at least once, so 0 gives "0" and not an empty text. For 40 it writes "4",
    // then puts "1" in front: "14".
    do {
        text.insert(text.begin(), kDigits[rest % 36]);
        rest /= 36;
    } while (rest > 0);
    return text;
}

std::string Joined(std::initializer_list<std::int32_t> numbers) {
    std::string text;
    for (const std::int32_t number : numbers) {
        if (!text.empty()) text += '.';
        text += Base36(number);
    }
    return text;
}

// The numbers of the boards, and whether an entry carries its key.
struct Entries {
    CBoardNumbers numbers;
    bool keyed = false;
};

// "board.g" or "board.g.key", or nothing for a board that is not a permutation.
std::optional<std::string> Entry(Entries& entries, const ScoredBoard& scored) {
    const std::optional<int> number = entries.numbers.Of(scored);
    if (!number) return std::nullopt;
    if (entries.keyed) return Joined({*number, scored.g, scored.key});
    return Joined({*number, scored.g});
}

// Writes taken/children/open front/counts, with commas inside the two lists and the fate as the
// last part of a child. Without keys, a board 0 at g 0 with one added child 1 starts "0.0/1.1.0/".
// On false, out is left partly written and the caller has to drop it.
bool AppendStep(Entries& numbers, const ExpansionStep& step, std::string& out) {
    const std::optional<std::string> taken = Entry(numbers, step.taken);
    if (!taken) return false;
    out += *taken + '/';
    for (std::size_t i = 0; i < step.children.size(); ++i) {
        const std::optional<std::string> child = Entry(numbers, step.children[i].child);
        if (!child) return false;
        out += (i > 0 ? "," : "") + *child + '.' + Base36(FateNumber(step.children[i].fate));
    }
    out += '/';
    for (std::size_t i = 0; i < step.openFront.size(); ++i) {
        const std::optional<std::string> entry = Entry(numbers, step.openFront[i]);
        if (!entry) return false;
        out += (i > 0 ? "," : "") + *entry;
    }
    out += '/' + Joined({step.expanded, step.generated, step.open});
    return true;
}

}  // namespace

std::optional<StepsData> EncodeSteps(const SearchSteps& steps,
                                     std::optional<std::int32_t> fewestMoves) {
    StepsData data;
    // The one numbering for the whole search: a board met again in a later step, or as the goal,
    // gets the number it had. Entries carry a key only where the search has a name for it.
    Entries numbers{CBoardNumbers(data), !steps.search->keyName.empty()};
    for (const ExpansionStep& step : steps.steps) {
        if (!data.steps.empty()) data.steps += ' ';
        if (!AppendStep(numbers, step, data.steps)) return std::nullopt;
    }
    // Without a path the goal stays empty, which is not a failure.
    if (!steps.path.empty()) {
        const std::optional<std::string> goal = Entry(numbers, steps.path.back());
        if (!goal) return std::nullopt;
        data.goal = *goal;
    }
    data.final = Joined({steps.expanded, steps.generated});
    data.key = std::string(steps.search->keyName);
    // Plain decimal, unlike the numbers inside the steps, which are base 36.
    data.scale = std::to_string(steps.search->key(steps.weight).scale);
    data.moves = MovesLine(steps.moves, fewestMoves);
    return data;
}
