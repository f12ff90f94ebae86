// The functions the engine built to WebAssembly exports to the page's script (EngineApi.js
// wraps them): plain C names, boards as nine 32-bit integers in row-major order, words and
// answers as NUL-terminated UTF-8.

#include "framework/dlg/IntegerText.h"
#include "search/board/Board.h"
#include "web/EngineDescent.h"
#include "web/EngineJson.h"
#include "web/EngineSteps.h"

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

}  // namespace

extern "C" {

// The JSON text of SolveToJson (EngineJson.h); it stays valid until the next call.
const char* RavoSolveJson(const std::int32_t* start, const std::int32_t* goal,
                          const char* algorithm, const char* heuristic, const char* weight) {
    static std::string answer;
    answer = SolveToJson(BoardFrom(start), BoardFrom(goal), algorithm, heuristic, weight);
    return answer.c_str();
}

// The JSON text of StepsToJson (EngineSteps.h); it stays valid until the next call.
const char* RavoStepsJson(const std::int32_t* start, const std::int32_t* goal,
                          const char* algorithm, const char* heuristic, const char* weight) {
    static std::string answer;
    answer = StepsToJson(BoardFrom(start), BoardFrom(goal), algorithm, heuristic, weight);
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

// The JSON text of DescentToJson (EngineDescent.h); it stays valid until the next call.
const char* RavoDescentJson(const std::int32_t* start, const std::int32_t* goal,
                            const char* mode) {
    static std::string answer;
    answer = DescentToJson(BoardFrom(start), BoardFrom(goal), mode);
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

}  // extern "C"
