#pragma once
// What a picture or the replay page says about the search it shows: its boards, how it ended
// (in the words of the program's outcome box) and how many nodes it made.

#include "search/board/Board.h"
#include "search/described/SearchOutcome.h"

#include <cstddef>
#include <string>
#include <vector>

struct SearchFacts {
    Board start;
    Board goal;
    SearchOutcome outcome;
    std::size_t nodeCount;
};

// "初状态：1 2 3，4 5 6，7 空格 8", "末状态：…", "结果：搜索完成 恭喜恭喜找到结果" (the box's lines
// apart with a blank) and "节点数：16".
std::vector<std::string> CaptionLines(const SearchFacts& facts);
