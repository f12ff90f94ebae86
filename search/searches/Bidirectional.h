#pragma once
// The driver of bidirectional breadth-first search (BidirectionalCore.h).

#include "search/searches/SearchRow.h"

extern const SearchDriver kBidirectionalDriver;
