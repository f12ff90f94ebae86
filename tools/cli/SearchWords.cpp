/*
 * Supplies the words that --algorithm and --heuristic take, and the help and manual texts for the
 * options that choose a search. The word lists are built from the tables, so a new row appears in
 * them by itself. The texts are written by hand and state the same rules twice, once plain and
 * once in manual page markup, so a change in a search's behaviour or output has to be made in
 * both.
 */
#include "tools/cli/SearchWords.h"

#include "search/SearchChoice.h"

std::vector<std::string> AlgorithmWords() {
    std::vector<std::string> words;
    for (const SearchChoiceRow& row : kSearchChoices) words.emplace_back(row.word);
    return words;
}

std::vector<std::string> HeuristicWords() {
    std::vector<std::string> words;
    for (const HeuristicRow& row : kHeuristics) words.emplace_back(row.word);
    return words;
}

// The raw string keeps its line breaks, so the text is laid out exactly as it stands here. A
// closing parenthesis followed directly by a double quote would end it early. To see how the
// orders differ, take an open list with one board at g = 3, h = 2 and another at g = 1, h = 3:
// greedy takes the first for its smaller h, astar the second because its f is 4 against 5.
const std::string_view kAlgorithmHelp = R"(the search to run. described (the default) is the one above,
its output unchanged. The others take only boards that hold
each of 0 to 8 once: greedy takes off the board of least h,
astar (A*) the one of least f = g + h (each move costs 1),
then of least h; bfs (breadth-first) the oldest. Equal keys go
by the order boards were added. They print "<Outcome> <moves>",
"expanded E" (boards taken off and expanded before the goal),
"generated G" (boards added to the open list, START included),
then the path's boards from START to GOAL, one per line
("c00 c01 ... c22"). With --json: one object with "algorithm",
"heuristic" (null for bfs), "outcome", "moves", "expanded",
"generated", "path" and "order" (each board expanded, in the
order taken off, as {"board":...,"g":G,"h":H}). A pair whose
tiles 1 to 8 differ in inversion parity is refused at once with
status 2, nothing searched; with --json the object, with
"outcome":"Unsolvable", is printed as well. --optimal and
--render go only with described.
e.g. --algorithm astar "1 2 3/4 5 6/0 7 8")";

// In this markup a line that begins with a dot is a request, so running text must not start with
// one, and \- stands for a minus sign that can be copied. .BR sets its words in bold and roman by
// turns, which is why punctuation stands apart by a space. The text also gives the order of the
// children and the rule for adding a board again: one added with g = 5 and not yet expanded is
// added once more at g = 3, but not at 5.
const std::string_view kAlgorithmManual = R"(The search to run.
.B described
(the default) is the program's own search, its output unchanged.
The others search only boards that hold each of 0 to 8 once, from one open list:
.B greedy
takes off the board of least
.IR h ,
.B astar
(A*) the board of least
.IR f " = " g " + " h
(each move costs 1) and then of least
.IR h ,
.B bfs
(breadth\-first) the board added first; equal keys go by the order the boards were added.
Children are made in the order Up, Right, Down, Left; a child is added unless it is
expanded already or was added with a
.I g
that is not larger.
They print
.RI \(lq Outcome " " moves \(rq,
.RI \(lqexpanded " E" \(rq
(the boards taken off and expanded before the goal was taken off),
.RI \(lqgenerated " G" \(rq
(the boards added to the open list, the start included), then one line per board of the
path from
.I START
to
.IR GOAL .
With
.BR \-\-json :
one object with
.BR algorithm ,
.B heuristic
(null for
.BR bfs ),
.BR outcome ,
.BR moves ,
.BR expanded ,
.BR generated ,
.B path
and
.BR order ,
the expanded boards in the order taken off, each with its
.BR board ,
.B g
and
.BR h .
A pair whose tiles 1 to 8 differ in the parity of their inversions is refused at once,
nothing searched, with exit status 2; with
.B \-\-json
the object, with outcome
.BR Unsolvable ,
is printed as well.
.B \-\-optimal
and
.B \-\-render
go only with
.BR described .)";

// For the example board and a goal of 1 2 3/4 5 6/7 8 0, tiles 5 and 6 are each one cell away, so
// both estimates give 2, the true number of moves. Counting the blank would make it 3, more than
// the moves needed, and an estimate that is too high can cost astar its shortest path.
const std::string_view kHeuristicHelp = R"(with --algorithm greedy or astar: h, the estimate of the moves
left: the sum of the tiles' Manhattan distances to their goal
cells (default), or the number of tiles not on their goal
cells (the blank not counted). Refused with bfs and described.
e.g. --algorithm greedy --heuristic misplaced 123405786)";

// The usage error named at the end is the one CheckHeuristic reports, and the searches listed here
// have to match the rows whose takesHeuristic is set.
const std::string_view kHeuristicManual = R"(With
.B \-\-algorithm greedy
or
.BR astar :
the estimate
.I h
of the moves left:
.B manhattan
(the default), the sum of the Manhattan distances of the tiles to their goal cells, or
.BR misplaced ,
the number of tiles that are not on their goal cells, the blank not counted.
With
.B bfs
or
.B described
it is a usage error.)";

// With two heuristics the table has 1 + 2 + 2 + 1 = 6 rows. Refused or unsolvable rows still count
// as a written table and leave the status at 0, whereas --algorithm returns 2 for the same boards.
const std::string_view kCompareHelp = R"(run every search from START to GOAL and print one table, a row
per search: described; greedy and A* with each heuristic;
breadth-first. Columns: outcome, moves, expanded, generated,
and whether the path is a shortest one ("yes", "no", or "-"
without a path). For described, expanded is the number of its
expansions and generated the nodes of its list (the N of its
first line), duplicates included. A start that is not a
permutation of 0 to 8 leaves the others StartRefused, a pair of
unlike parity Unsolvable; the described row runs all the same.
With --json: an array of objects with "algorithm", "heuristic",
"outcome", "moves", "expanded", "generated" and "shortest"
(true, false or null). Exit status 0 once the table is written.
e.g. --compare "8 6 7/2 5 4/3 0 1")";

// The marks "yes", "no" and "-" of the table correspond to true, false and null in the JSON.
const std::string_view kCompareManual = R"(Run every search from
.I START
to
.I GOAL
and print one table instead, a row per search:
.BR described ;
.B greedy
and
.B astar
with each heuristic;
.BR bfs .
The columns are the outcome, the moves, the boards expanded and generated (as for
.BR \-\-algorithm ),
and whether the path is a shortest one
.RB ( yes ,
.BR no ,
or
.B \-
without a path).
For
.BR described ,
expanded is the number of its expansions and generated the number of nodes in its list
(the
.I N
of its first line), duplicates included.
A start that is not a permutation of 0 to 8 leaves the other rows
.BR StartRefused ,
and a pair whose parities differ leaves them
.BR Unsolvable ;
the
.B described
row runs all the same.
With
.BR \-\-json :
an array of objects with
.BR algorithm ,
.BR heuristic ,
.BR outcome ,
.BR moves ,
.BR expanded ,
.B generated
and
.B shortest
(true, false or null).
The exit status is 0 once the table is written.)";
