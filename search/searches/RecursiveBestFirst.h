#pragma once
// The driver of recursive best-first search (RecursiveBestFirstCore.h) with the request's
// estimate and check of repeated boards.

#include "search/searches/SearchRow.h"

extern const SearchDriver kRecursiveBestFirstDriver;
