/*
 * Maps an outcome code to its string resource and loads the text, with a range check before the
 * table is indexed.
 */
#include "draw/OutcomeText.h"

#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

#include <iterator>

namespace {

// In the order of the codes 0 to 4.
constexpr UINT kOutcomeStrings[] = {IDS_FOUND, IDS_EXHAUSTED, IDS_GAVE_UP, IDS_MISMATCH,
                                    IDS_NO_BLANK};
// NoBlank is code 4, so the table must hold 5 ids.
static_assert(static_cast<int>(SearchOutcome::NoBlank) + 1 == std::size(kOutcomeStrings));

}  // namespace

std::optional<UINT> OutcomeStringId(std::int64_t code) {
    if (code < 0 || code >= static_cast<std::int64_t>(std::size(kOutcomeStrings))) {
        return std::nullopt;
    }
    return kOutcomeStrings[code];
}

std::string OutcomeBoxText(SearchOutcome outcome) {
    const std::optional<UINT> id = OutcomeStringId(static_cast<std::int64_t>(outcome));
    // Empty both for a code without an id and for a string that does not load.
    return id ? std::string(RavoLoadString(*id).value_or("")) : std::string();
}
