// The functions the engine built to WebAssembly exports to the page's script (EngineApi.js
// wraps them): plain C names, boards as nine 32-bit integers in row-major order, words and
// answers as NUL-terminated UTF-8.

#include "framework/dlg/IntegerText.h"
#include "search/board/Board.h"
#include "search/board/BoardGeometry.h"
#include "search/board/DistanceLayers.h"
#include "web/EngineCompare.h"
#include "web/EngineDescent.h"
#include "web/EngineJson.h"
#include "web/EngineSteps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

Board BoardFrom(const std::int32_t* cells) {
    Board board;
    for (int i = 0; i < kBoardCells; ++i) board.cells[i] = cells[i];
    return board;
}

// What a typed cell is, as RavoReadCell says it.
enum class CellReading : int { Integer = 0, NoInteger = 1, PastTheRange = 2 };

// A text the rule refuses is an integer past the 32-bit range when it is one with its digits
// as zeros: blanks, a sign and digits alone, refused for its size.
CellReading ReadingOfRefused(std::string_view text) {
    std::string zeroed(text);
    std::replace_if(zeroed.begin(), zeroed.end(), [](char c) { return c >= '0' && c <= '9'; },
                    '0');
    return ParseDialogInteger(zeroed) ? CellReading::PastTheRange : CellReading::NoInteger;
}

}  // namespace

extern "C" {

// The JSON text of SolveToJson (EngineJson.h); it stays valid until the next call.
const char* RavoSolveJson(const std::int32_t* start, const std::int32_t* goal,
                          const char* algorithm, const char* heuristic, const char* weight,
                          const char* limit) {
    static std::string answer;
    answer = SolveToJson(BoardFrom(start), BoardFrom(goal), algorithm, heuristic, weight, limit);
    return answer.c_str();
}

// The JSON texts of the replay a step at a time (EngineSteps.h); each stays valid until the
// next call of its function.
const char* RavoStepsCheck(const std::int32_t* start, const std::int32_t* goal,
                           const char* algorithm, const char* heuristic, const char* weight) {
    static std::string answer;
    answer = StepsCheckJson(BoardFrom(start), BoardFrom(goal), algorithm, heuristic, weight);
    return answer.c_str();
}

const char* RavoStepsRun(const std::int32_t* start, const std::int32_t* goal,
                         const char* algorithm, const char* heuristic, const char* weight) {
    static std::string answer;
    answer = StepsRunToJson(BoardFrom(start), BoardFrom(goal), algorithm, heuristic, weight);
    return answer.c_str();
}

const char* RavoStepAt(std::int32_t k, std::int32_t frontFrom, std::int32_t frontCount) {
    static std::string answer;
    answer = StepAtJson(k, frontFrom, frontCount);
    return answer.c_str();
}

const char* RavoClosedAt(std::int32_t k, std::int32_t from, std::int32_t count) {
    static std::string answer;
    answer = ClosedAtJson(k, from, count);
    return answer.c_str();
}

// The JSON text of DescentToJson (EngineDescent.h); it stays valid until the next call.
const char* RavoDescentJson(const std::int32_t* start, const std::int32_t* goal,
                            const char* mode) {
    static std::string answer;
    answer = DescentToJson(BoardFrom(start), BoardFrom(goal), mode);
    return answer.c_str();
}

// The JSON text of CompareToJson (EngineCompare.h); it stays valid until the next call.
const char* RavoCompareJson(const std::int32_t* start, const std::int32_t* goal,
                            const char* weight) {
    static std::string answer;
    answer = CompareToJson(BoardFrom(start), BoardFrom(goal), weight);
    return answer.c_str();
}

// A board cell as typed (`length` bytes, NULs included), read by the advanced dialog's integer
// rule: 1 with the value in *value, or 0 when the text is no integer.
int RavoParseCell(const char* text, int length, std::int32_t* value) {
    const std::optional<std::int32_t> parsed =
        ParseDialogInteger(std::string_view(text, static_cast<std::size_t>(length)));
    if (!parsed) return 0;
    *value = *parsed;
    return 1;
}

// A board cell as typed, read as RavoParseCell reads it, with the reason for a refusal: 0 with
// the value in *value, 1 when the text is no integer, 2 for an integer past the 32-bit range.
int RavoReadCell(const char* text, int length, std::int32_t* value) {
    const std::string_view typed(text, static_cast<std::size_t>(length));
    const std::optional<std::int32_t> parsed = ParseDialogInteger(typed);
    if (!parsed) return static_cast<int>(ReadingOfRefused(typed));
    *value = *parsed;
    return static_cast<int>(CellReading::Integer);
}

// A board whose fewest moves to `goal` are exactly `moves`, chosen by the 64-bit pick given as
// its high and low halves (DistanceLayers.h), written to `board` when `moves` is 0 to the most
// moves any board of the goal's class needs. Returns that most, or -1 (and writes nothing)
// when the goal is no permutation board.
std::int32_t RavoRandomBoard(const std::int32_t* goal, std::int32_t moves, std::uint32_t pickHigh,
                             std::uint32_t pickLow, std::int32_t* board) {
    const Board target = BoardFrom(goal);
    if (!IsPermutationBoard(target)) return -1;
    const DistanceLayers layers(target);
    const std::uint64_t pick = std::uint64_t{pickHigh} << 32 | pickLow;
    if (const std::optional<Board> drawn = layers.BoardAt(moves, pick)) {
        std::copy(drawn->cells.begin(), drawn->cells.end(), board);
    }
    return layers.Farthest();
}

}  // extern "C"
