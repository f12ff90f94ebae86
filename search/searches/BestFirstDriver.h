#pragma once
// The driver of every row that orders one open list by its key: the best-first core
// (BestFirstCore.h) with the row's key rule and the request's estimate; a request of a tree
// search (repeats other than Graph) goes to the tree search (TreeBestFirst.h).

#include "search/searches/SearchRow.h"

extern const SearchDriver kBestFirstDriver;
