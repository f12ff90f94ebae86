#!/usr/bin/env python3
"""The replay page of `ravo-solve --algorithm greedy|astar|wastar|bfs --render FILE.html` in a real
headless Chromium.

Each page is opened at a few steps (#step=N and #step=end) and what it shows is compared with a
search worked out here, independently, from the rule the engine documents
(search/searches/BestFirstCore.h): the board taken off with g, h and its key, the children in the move order
with what became of each, the first entries of the open list in order, the counts so far, and at
the end the path; step 0 holds the start alone on the open list. The keys and buttons are
driven once, the player's controls row by row for each search (player_checks.py), a sentence
of the data stands in the bar, and the accessibility tree is read for the landmark, the
controls and the boards, each one picture whose name alone says its cells and its score.

Usage: search_steps_test.py PATH-TO-RAVO-SOLVE PATH-TO-CHROMIUM
"""

import json
import os
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree

from page_files import skip_without_engine
from page_session import PageSession
from player_checks import PlayerRow, check_player
from replay_page_test import PANEL_OTHER_BUTTONS

SOLVE = ""
GOAL = "1 2 3/4 5 6/7 8 0"
# The entries of the open list a step shows at first, in the order the search takes them.
OPEN_ENTRIES = 100
FATES = ["加入 OPEN 表", "以更小的 g 重新加入，旧项作废", "已展开过，不加入",
         "已在 OPEN 表中，g 不更小，不加入"]
# The blank moves Up, Right, Down, Left: the order children are made in.
MOVES = [(-1, 0), (0, 1), (1, 0), (0, -1)]


def parse_board(text):
    return tuple(int(v) for v in text.replace("/", " ").split())


def manhattan(board, goal):
    return sum(abs(at // 3 - goal.index(v) // 3) + abs(at % 3 - goal.index(v) % 3)
               for at, v in enumerate(board) if v != 0)


def misplaced(board, goal):
    return sum(1 for at, v in enumerate(board) if v != 0 and v != goal[at])


ESTIMATES = {"manhattan": manhattan, "misplaced": misplaced}
# The key each search orders by (then the order added), in halves so that weighted A* with
# W = 1.5 stays whole: f = g + 1.5 h is (2 g + 3 h) / 2.
KEYS = {"astar": lambda g, h: (g + h, h), "greedy": lambda g, h: (h, 0),
        "bfs": lambda g, h: (0, 0), "wastar": lambda g, h: (2 * g + 3 * h, h)}
WEIGHTED = "1.5"


def children_of(board):
    blank = board.index(0)
    for dr, dc in MOVES:
        row, col = blank // 3 + dr, blank % 3 + dc
        if 0 <= row < 3 and 0 <= col < 3:
            cells = list(board)
            cells[blank], cells[row * 3 + col] = cells[row * 3 + col], 0
            yield tuple(cells)


def parity(board):
    tiles = [v for v in board if v != 0]
    return sum(1 for i, a in enumerate(tiles) for b in tiles[i + 1:] if a > b) % 2


TREE_STATES = {"taken": "正在展开", "branch": "已展开，在这一支上", "closed": "已展开",
               "open": "在 OPEN 表中"}


def branch_rows(taken, parent, added, closed, h):
    """The branch of the tree down to the board taken off, as the model stands when it is taken
    off: the start's row, then the children of each board of the branch (the boards it added
    last), each (board, g, h) with its mark."""
    chain = [taken]
    while parent[chain[-1]] is not None:
        chain.append(parent[chain[-1]])
    chain.reverse()
    rows = [[(chain[0], "taken" if len(chain) == 1 else "branch")]]
    for depth, above in enumerate(chain[:-1]):
        row = []
        for child in children_of(above):
            if parent.get(child) != above:
                continue
            mark = ("taken" if child == taken else "branch" if child == chain[depth + 1]
                    else "closed" if child in closed else "open")
            row.append((child, mark))
        rows.append(row)
    return [[((b, added[b], h(b)), mark) for b, mark in row] for row in rows]


def search(kind, estimate, start, goal):
    """The steps and the path, by the documented rule."""
    if parity(start) != parity(goal):
        raise AssertionError("a case of this test must be solvable")
    h = (lambda b: 0) if kind == "bfs" else (lambda b: ESTIMATES[estimate](b, goal))
    key = KEYS[kind]
    added, closed, parent = {start: 0}, set(), {start: None}
    live = {start: (key(0, h(start)), 0, 0)}  # board: (key, order added, g)
    serial, generated, steps = 1, 1, []
    taken_off = []  # the boards closed, in the order taken off
    while live:
        board = min(live, key=lambda b: live[b][:2])
        # The boards that tied with it on the key, and on the key and h where h breaks ties.
        tied = sum(1 for b in live if live[b][0][0] == live[board][0][0])
        tied_h = sum(1 for b in live if live[b][0] == live[board][0])
        g = live.pop(board)[2]
        if board == goal:
            path = [board]
            while parent[path[-1]] is not None:
                path.append(parent[path[-1]])
            return steps, [(b, i, h(b)) for i, b in enumerate(reversed(path))], generated
        closed.add(board)
        taken_off.append((board, g, h(board)))
        tree = branch_rows(board, parent, added, closed, h)
        children = []
        for child in children_of(board):
            if child in closed:
                fate = 2
            elif child in added and added[child] <= g + 1:
                fate = 3
            else:
                fate = 1 if child in added else 0
                added[child], parent[child] = g + 1, board
                live[child] = (key(g + 1, h(child)), serial, g + 1)
                serial, generated = serial + 1, generated + 1
            children.append(((child, g + 1, h(child)), fate))
        front = sorted(live, key=lambda b: live[b][:2])[:OPEN_ENTRIES]
        steps.append({"taken": (board, g, h(board)), "children": children,
                      "open": [(b, live[b][2], h(b)) for b in front],
                      "counts": (len(closed), generated, len(live)), "tied": (tied, tied_h),
                      "tree": tree, "closed": taken_off[:OPEN_ENTRIES]})
    return steps, [], generated


def board_text(board):
    return "，".join(" ".join("空格" if v == 0 else str(v) for v in board[r:r + 3])
                    for r in (0, 3, 6))


def score(scored, kind):
    """g alone without an estimate; greedy, which orders by h, shows g and h; A* and weighted A*
    add the f they order by."""
    _, g, h = scored
    if kind == "bfs":
        return f"g={g}"
    if kind == "greedy":
        return f"g={g}，h={h}"
    if kind == "wastar":
        halves = 2 * g + 3 * h
        return f"g={g}，h={h}，f={halves // 2}" + (".5" if halves % 2 else "")
    return f"g={g}，h={h}，f={g + h}"


def name(scored, kind):
    return board_text(scored[0]) + "，" + score(scored, kind)


MOVE_WORDS = ["上移", "右移", "下移", "左移"]


def move_word(parent, child):
    """Where the blank went, in the words of the sentences."""
    blank, to = parent.index(0), child.index(0)
    step = (to // 3 - blank // 3, to % 3 - blank % 3)
    return MOVE_WORDS[MOVES.index(step)]


def sentence(expansion, kind):
    """The sentence of an expansion, made here from the model's own record: why the board was
    taken off (the least key and how a tie was broken; the first added for breadth-first), then
    each child with its score and what became of it."""
    taken = expansion["taken"]
    shown = score(taken, kind)
    if kind == "bfs":
        why = f"取出 OPEN 表中最早加入的节点（{shown}）"
    else:
        word = "h" if kind == "greedy" else "f"
        why = f"取出 OPEN 表中 {word} 最小的节点（{shown}）"
        tied, tied_h = expansion["tied"]
        if tied > 1:
            value = shown.split("，")[-1]
            why += f"，有 {tied} 个 {value} 的节点并列"
            if kind == "greedy":
                why += "，取最早加入的"
            elif tied_h > 1:
                why += f"，其中 h={taken[2]} 的仍有 {tied_h} 个，取最早加入的"
            else:
                why += f"，取其中 h 最小的（h={taken[2]}）"
    children = "；".join(f"{move_word(taken[0], child[0])}（{score(child, kind)}）{FATES[fate]}"
                         for child, fate in expansion["children"])
    return f"{why}。子节点：{children}。"


def counts_text(counts):
    words = ["已展开", "已生成", "OPEN 表中"]
    return "，".join(f"{w}：{c}" for w, c in zip(words, counts))


READ_PAGE = """(() => {
  const shown = el => el.offsetParent !== null;
  const boards = id => Array.from(document.querySelectorAll('#' + id + ' table.board'))
      .filter(shown).map(t => t.getAttribute('aria-label'));
  const cells = id => Array.from(document.querySelectorAll('#' + id + ' table.board'))
      .filter(shown).map(t => Array.from(t.querySelectorAll('td'), d => d.textContent).join(','));
  return {
    step: document.getElementById('step').textContent,
    taken: boards('taken'),
    takenCells: cells('taken'),
    children: boards('children'),
    fates: Array.from(document.querySelectorAll('#children .fate')).filter(shown)
        .map(p => p.textContent),
    open: boards('open'),
    closed: boards('closed'),
    counts: document.getElementById('counts').textContent,
    end: shown(document.getElementById('end')),
    outcome: document.getElementById('outcome').textContent,
    moves: document.getElementById('moves') ? document.getElementById('moves').textContent : null,
    path: boards('path'),
    live: document.getElementById('live').textContent,
    sentence: document.getElementById('sentence').textContent,
    tree: Array.from(document.querySelectorAll('#tree-list > li')).map(row =>
        Array.from(row.querySelectorAll('li'), b => [b.querySelector('table').getAttribute('aria-label'),
                                                      b.querySelector('.fate').textContent])),
    openSize: document.getElementById('open-size').textContent,
    hash: location.hash,
  };
})()"""

# name, search, estimate, start, the steps to open
CASES = [
    ("AStarMisplacedTie", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", ["1", "3", "end"]),
    # Step 12 adds a board again with a smaller g.
    ("AStarManhattanFourteenMoves", "astar", "manhattan", "8 1 3/4 0 2/7 6 5",
     ["1", "12", "20", "end"]),
    # Step 47 meets a board added already with a g not larger, step 117 adds one again.
    ("GreedyManhattan", "greedy", "manhattan", "5 1 3/4 0 2/7 8 6", ["2", "47", "117", "end"]),
    ("BreadthFirstTwoMoves", "bfs", "manhattan", "1 2 3/4 0 6/7 5 8", ["5", "end"]),
    ("StartIsTheGoal", "astar", "manhattan", GOAL, ["1", "end"]),
    ("WeightedAStarHalves", "wastar", "manhattan", "8 1 3/4 0 2/7 6 5", ["1", "5", "end"]),
]


def write_page(folder, case_name, kind, estimate, start, goal=GOAL):
    path = os.path.join(folder, f"{case_name}.html")
    options = ["--algorithm", kind] + ([] if kind == "bfs" else ["--heuristic", estimate])
    if kind == "wastar":
        options += ["--weight", WEIGHTED]
    run = subprocess.run([SOLVE, *options, "--render", path, "--", start, goal],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0 or not os.path.exists(path):
        raise AssertionError(f"ravo-solve failed ({run.returncode}): {run.stderr}")
    return path


class SearchStepsPageTest(PageSession):
    READ_PAGE = READ_PAGE

    def eventually(self, read, expected, seconds=5):
        """What `read` gives once it gives `expected`, or at the deadline."""
        deadline = time.monotonic() + seconds
        found = read()
        while found != expected and time.monotonic() < deadline:
            time.sleep(0.05)
            found = read()
        return found

    def assertShowsExpansion(self, page, expansion, kind):
        self.assertFalse(page["end"])
        self.assertEqual(page["taken"], [name(expansion["taken"], kind)])
        self.assertEqual(page["children"], [name(c, kind) for c, _ in expansion["children"]])
        self.assertEqual(page["fates"], [FATES[f] for _, f in expansion["children"]])
        self.assertEqual(page["open"], [name(o, kind) for o in expansion["open"]])
        self.assertEqual(page["closed"], [name(c, kind) for c in expansion["closed"]])
        self.assertEqual(page["counts"], counts_text(expansion["counts"]))
        self.assertEqual(page["openSize"], f"共 {expansion['counts'][2]} 项，按取出的先后排列")
        self.assertEqual(page["sentence"], sentence(expansion, kind))
        self.assertEqual(page["tree"], [[[name(b, kind), TREE_STATES[mark]] for b, mark in row]
                                        for row in expansion["tree"]])
        self.assertIn(board_text(expansion["taken"][0]), page["live"])

    def assertShowsEnd(self, page, path, generated, expanded, kind, fewest):
        self.assertTrue(page["end"])
        self.assertEqual(page["taken"], [name(path[-1], kind)])
        self.assertEqual((page["children"], page["open"]), ([], []))
        self.assertEqual(page["outcome"], "取出末状态，搜索结束")
        beside = "，已是最少步数" if len(path) - 1 == fewest else f"，最少 {fewest} 步"
        self.assertEqual(page["moves"], f"步数：{len(path) - 1}{beside}")
        self.assertEqual(page["path"], [name(p, kind) for p in path])
        self.assertEqual(page["counts"], f"已展开：{expanded}，已生成：{generated}")
        self.assertIn("取出末状态，搜索结束", page["live"])

    def test_each_step_shows_the_expansion_worked_out_by_the_rule(self):
        for case_name, kind, estimate, start, shown in CASES:
            steps, path, generated = search(kind, estimate, parse_board(start), parse_board(GOAL))
            fewest = len(search("bfs", None, parse_board(start), parse_board(GOAL))[1]) - 1
            page_path = write_page(self.folder, case_name, kind, estimate, start)
            ElementTree.parse(page_path)
            count = len(steps) + 1
            for step in shown:
                with self.subTest(case=case_name, step=step):
                    page = self.open(page_path, "#step=" + step)
                    self.assertPageWasQuiet(page_path)
                    k = count if step == "end" else int(step)
                    self.assertEqual(page["step"], f"第 {k} 步，共 {count} 步")
                    self.assertEqual(page["hash"], "#step=" + ("end" if k == count else step))
                    if k == count:
                        self.assertShowsEnd(page, path, generated, len(steps), kind, fewest)
                    else:
                        self.assertShowsExpansion(page, steps[k - 1], kind)

    def test_the_bar_says_each_step_from_the_start_to_the_end(self):
        start = CASES[0][3]
        steps, path, _ = search("astar", "misplaced", parse_board(start), parse_board(GOAL))
        page_path = write_page(self.folder, "sentences", "astar", "misplaced", start)
        self.assertEqual(self.open(page_path, "#step=1")["sentence"], sentence(steps[0], "astar"))
        first = f"把初状态放入 OPEN 表（{score(path[0], 'astar')}），还没有展开任何节点。"
        last = (f"取出末状态（{score(path[-1], 'astar')}）：末状态在取出时检验，搜索结束，"
                f"路径 {len(path) - 1} 步。")
        for key, said in ((("Home", "Home", 36), first), (("End", "End", 35), last)):
            with self.subTest(key=key[0]):
                self.browser.press(*key)
                self.assertEqual(self.read()["sentence"], said)

    def test_cells_of_a_board_are_its_tiles_with_the_blank_empty(self):
        page_path = write_page(self.folder, "cells", "astar", "manhattan", "1 2 3/4 5 6/7 0 8")
        page = self.open(page_path, "#step=1")
        self.assertEqual(page["takenCells"], ["1,2,3,4,5,6,7,,8"])

    def test_keys_buttons_and_accessible_names(self):
        start = CASES[0][3]
        steps, _, _ = search("astar", "misplaced", parse_board(start), parse_board(GOAL))
        page_path = write_page(self.folder, "keys", "astar", "misplaced", start)
        self.open(page_path, "#step=1")
        self.assertEqual(self.browser.accessible_names("main"), [""])
        self.assertEqual([n for n in self.browser.accessible_names("button")
                          if n not in self.browser.evaluate(PANEL_OTHER_BUTTONS)],
                         ["求解", "到开始", "上一步", "播放", "下一步", "到结尾", "慢", "中", "快"])
        self.assertEqual(self.browser.accessible_names("slider"), ["步骤"])
        self.assertEqual(len(self.browser.accessible_names("status")), 1)
        images = self.browser.accessible_names("image")
        self.assertIn("初状态：" + board_text(parse_board(start)), images)
        self.assertIn(name(steps[0]["taken"], "astar"), images)
        presses = [
            (("ArrowRight", "ArrowRight", 39), "第 2 步，共 5 步", "#step=2"),
            (("ArrowLeft", "ArrowLeft", 37), "第 1 步，共 5 步", "#step=1"),
            (("End", "End", 35), "第 5 步，共 5 步", "#step=end"),
            (("Home", "Home", 36), "第 0 步，共 5 步", "#step=0"),
        ]
        for key, step, address in presses:
            with self.subTest(key=key[0]):
                self.browser.press(*key)
                page = self.read()
                self.assertEqual((page["step"], page["hash"]), (step, address))
        self.browser.evaluate("document.getElementById('next').click()")
        self.assertEqual(self.read()["taken"], [name(steps[0]["taken"], "astar")])
        self.assertTrue(self.browser.evaluate("document.getElementById('back').disabled === false"))


    def test_step_0_puts_the_start_on_the_open_list(self):
        for case_name, kind, estimate, start, _ in CASES:
            with self.subTest(case=case_name):
                steps, path, _ = search(kind, estimate, parse_board(start), parse_board(GOAL))
                page_path = write_page(self.folder, case_name, kind, estimate, start)
                page = self.open(page_path, "#step=0")
                self.assertPageWasQuiet(page_path)
                count = len(steps) + 1
                first = name(path[0], kind)
                self.assertEqual((page["step"], page["hash"]), (f"第 0 步，共 {count} 步", "#step=0"))
                self.assertEqual((page["taken"], page["children"], page["open"], page["end"]),
                                 ([], [], [first], False))
                self.assertEqual(page["counts"], "已展开：0，已生成：1，OPEN 表中：1")
                self.assertEqual(page["live"], f"第 0 步，共 {count} 步。初状态：{first}，加入 OPEN 表。"
                                               "已展开：0，已生成：1，OPEN 表中：1")

    def test_each_board_is_one_picture_named_by_its_cells_and_score(self):
        # Its name says the cells, g, h and the key; neither the cells nor the score below the
        # board are read out again.
        for case_name, kind, estimate, start, shown in CASES:
            steps, path, _ = search(kind, estimate, parse_board(start), parse_board(GOAL))
            page_path = write_page(self.folder, case_name, kind, estimate, start)
            for step in shown:
                with self.subTest(case=case_name, step=step):
                    self.open(page_path, "#step=" + step)
                    panel = ["初状态：" + board_text(parse_board(start)),
                             "末状态：" + board_text(parse_board(GOAL))]
                    if step == "end" or int(step) == len(steps) + 1:
                        boards = [name(path[-1], kind)] + [name(p, kind) for p in path]
                        fewest = len(search("bfs", None, parse_board(start),
                                            parse_board(GOAL))[1]) - 1
                        beside = ("，已是最少步数" if len(path) - 1 == fewest
                                  else f"，最少 {fewest} 步")
                        regions = ["结果取出末状态，搜索结束" + f"步数：{len(path) - 1}{beside}路径",
                                   "取出展开的节点"]
                    else:
                        expansion = steps[int(step) - 1]
                        tree = [b for row in expansion["tree"] for b in row]
                        boards = ([name(b, kind) for b, _ in tree]
                                  + [name(expansion["taken"], kind)]
                                  + [name(c, kind) for c, _ in expansion["children"]]
                                  + [name(o, kind) for o in expansion["open"]]
                                  + [name(c, kind) for c in expansion["closed"]])
                        fates = "".join(FATES[f] for _, f in expansion["children"])
                        size = expansion["counts"][2]
                        states = "".join(TREE_STATES[mark] for _, mark in tree)
                        def more(count):  # the button for the part not shown yet
                            rest = min(count - OPEN_ENTRIES, OPEN_ENTRIES)
                            return f"再显示 {rest} 项" if rest > 0 else ""
                        regions = ["搜索树中通向取出节点的一支" + states, "取出展开的节点",
                                   "子节点" + fates,
                                   f"OPEN 表共 {size} 项，按取出的先后排列" + more(size),
                                   f"CLOSED 表共 {step} 项，按展开的先后排列" + more(int(step))]
                    # The accessibility tree follows the page a moment after it changed, and
                    # lists the pictures of the parts filled later in an order of its own.
                    expected = sorted(panel + boards)
                    self.assertEqual(self.eventually(
                        lambda: sorted(self.browser.accessible_names("image")), expected), expected)
                    self.assertEqual(set(self.browser.accessible_texts("image")), {""})
                    self.assertEqual(self.browser.accessible_texts("region"), regions)

    def test_player_controls(self):
        # name, search, estimate, start
        searches = [("Greedy", "greedy", "manhattan", "5 1 3/4 0 2/7 8 6"),
                    ("AStar", "astar", "misplaced", "1 2 3/4 6 8/7 5 0"),
                    ("WeightedAStar", "wastar", "manhattan", "8 1 3/4 0 2/7 6 5"),
                    ("BreadthFirst", "bfs", "manhattan", "1 2 3/4 0 6/7 5 8")]
        for row_name, kind, estimate, start in searches:
            steps, _, _ = search(kind, estimate, parse_board(start), parse_board(GOAL))
            count = len(steps) + 1
            spoken = (f"第 2 步，共 {count} 步。取出展开的节点：{name(steps[1]['taken'], kind)}。"
                      + counts_text(steps[1]["counts"]))
            path = write_page(self.folder, "player" + row_name, kind, estimate, start)
            check_player(self, PageSession.CHROMIUM,
                         PlayerRow(row_name, path, count, 2, spoken, "#panel table.board"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, PageSession.CHROMIUM = sys.argv[1], sys.argv[2]
    skip_without_engine(SOLVE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
