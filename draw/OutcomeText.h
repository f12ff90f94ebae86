#pragma once
// The words of the program's outcome box, one string for each outcome code: the window's box
// and the pictures and page of ravo-solve read them from here.

#include "framework/base/AfxTypes.h"
#include "search/described/SearchOutcome.h"

#include <cstdint>
#include <optional>
#include <string>

// The string id of the box's text for an outcome code (SearchOutcome's values); nothing for a
// code that names no outcome.
std::optional<UINT> OutcomeStringId(std::int64_t code);

// The box's text for the outcome: two lines apart with "\n".
std::string OutcomeBoxText(SearchOutcome outcome);
