#pragma once
// The larger of the linear conflict and the pattern database, board by board: each sees
// conflicts the other misses (the database none between tiles of different parts, the linear
// conflict none that takes a tile round a corner).

#include "search/estimates/Larger.h"
#include "search/estimates/LinearConflict.h"
#include "search/estimates/PatternDatabase.h"

inline constexpr EstimateInfo kLinearOrPatternInfo{
    .word = "max",
    .display = "max(linear conflict, PDB)",
    .name = "线性冲突与模式数据库取大",
    .says = "the larger of the linear conflict and the pattern database",
    .admissible = true,
    .consistent = true};

using CLinearOrPattern = CLarger<kLinearOrPatternInfo, CLinearConflict, CPatternDatabase>;
