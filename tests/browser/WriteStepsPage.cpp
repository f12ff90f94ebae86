// Writes the replay page of a greedy, A* or breadth-first search for the browser test:
//   write_steps_page greedy|astar|bfs manhattan|misplaced START GOAL FILE.html
// Exit status 0 when the page is written, 2 otherwise, with the reason on standard error.

#include "tools/cli/BoardParser.h"
#include "tools/render/SearchStepsFile.h"

#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

std::optional<Board> Read(const char* text) {
    BoardParseResult parsed = ParseBoard(text);
    if (!parsed.board) std::cerr << parsed.error << '\n';
    return parsed.board;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, SearchKind> kinds = {
        {"greedy", SearchKind::Greedy}, {"astar", SearchKind::AStar},
        {"bfs", SearchKind::BreadthFirst}};
    const std::map<std::string, Heuristic> estimates = {
        {"manhattan", Heuristic::Manhattan}, {"misplaced", Heuristic::Misplaced}};
    if (argc != 6 || !kinds.count(argv[1]) || !estimates.count(argv[2])) {
        std::cerr << "usage: write_steps_page greedy|astar|bfs manhattan|misplaced START GOAL "
                     "FILE.html\n";
        return 2;
    }
    const std::optional<Board> start = Read(argv[3]);
    const std::optional<Board> goal = Read(argv[4]);
    if (!start || !goal) return 2;
    CBoardSearcher searcher;
    const SearchSteps steps =
        RecordSearchSteps(searcher, kinds.at(argv[1]), estimates.at(argv[2]), *start, *goal);
    std::string error;
    if (WriteSearchStepsFile(argv[5], steps, std::cout, &error)) return 0;
    std::cerr << error << '\n';
    return 2;
}
