#pragma once
// The drivers of the rows that search depth-first (DepthFirstCore.h): depth-limited search, one
// pass under the request's limit; iterative deepening, passes under the limits 0, 1, 2, ...;
// IDA*, passes under f thresholds, the first the start's h, each next the least f that the
// pass before cut.

#include "search/searches/SearchRow.h"

extern const SearchDriver kDepthLimitedDriver;
extern const SearchDriver kIterativeDeepeningDriver;
extern const SearchDriver kIdaStarDriver;
