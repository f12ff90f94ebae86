#pragma once
// The steps of a replay as the page's script reads them, in attributes of one element: every
// board once, and the steps by the boards' numbers, so that a search of thousands of steps
// stays under a megabyte (A* with Manhattan distances on the farthest boards).
//
//   boards  the boards' cells as nine digits, apart by spaces ("123456780 ...")
//   h       each board's h, apart by spaces
//   names   each board read out (BoardText), apart by "|"
//   steps   apart by spaces, each "taken/children/open/counts", its numbers in base 36 (0-9
//           then a-z): taken an entry; children "entry.fate" apart by "," (fate: 0 added,
//           1 added again, 2 closed, 3 already added); open entries apart by ",";
//           counts "expanded.generated.open"
//   goal    the entry of the goal taken off at the end
//   final   "expanded.generated" (base 36) at the end
//   key     the name of the key the search orders by, where it is neither g nor h alone
//           ("f"); empty otherwise
//   scale   the key's scale: a key is shown as key / scale
//   moves   the path's length with the fewest moves beside it ("步数：47，最少 31 步")
// An entry is "board.g", or "board.g.key" for a search with a key of its own name: the key as
// the search computed it.

#include "tools/replay/SearchSteps.h"

#include <optional>
#include <string>
#include <string_view>

struct StepsData {
    std::string boards;
    std::string h;
    std::string names;
    std::string steps;
    std::string goal;
    std::string final;
    std::string key;
    std::string scale;
    std::string moves;
};

// Each string of the data with its name: a written page holds it in the attribute data-<name>,
// the engine's answer in the member <name>.
struct StepsDataField {
    std::string_view name;
    std::string StepsData::*text;
};
inline constexpr StepsDataField kStepsDataFields[] = {
    {"boards", &StepsData::boards}, {"h", &StepsData::h},         {"names", &StepsData::names},
    {"steps", &StepsData::steps},   {"goal", &StepsData::goal},   {"final", &StepsData::final},
    {"key", &StepsData::key},       {"scale", &StepsData::scale},
};

// Nothing when a board holds a value that is not a digit 0 to 8. `fewestMoves` is what the
// caller knows of a shortest path.
std::optional<StepsData> EncodeSteps(const SearchSteps& steps,
                                     std::optional<std::int32_t> fewestMoves);
