#!/usr/bin/env python3
"""The comparison of every search under the replay, in a real headless Chromium, no network.

Once a board is solved (a written page of either replay, a board typed into the panel, an
address) the page shows under the replay a table of every search on that board, computed by the
engine in the page's worker: its rows equal `ravo-solve --compare --json` row for row (a search
that takes a weight: `ravo-solve --algorithm wastar --weight W --json`), the fewest moves stand
above the table and beside each longer path, the program's own search says where it stopped
without the goal, and the row of the replay shown alone carries aria-current and a word beside
its name. Each row's name links to its search's replay at the page's address, which replays it
in the same page. A pair of unlike parity, or a board that is no arrangement of 0 to 8, gets no
table; a refusal takes the table away with the replay. axe-core finds no violation in a page
with the table, best practice included. Nothing is fetched but the page.

Usage: page_compare_test.py RAVO-SOLVE CHROMIUM NPM-CACHE AXE-VERSION
Exits 77 (skipped) when the build has no engine for the page.
"""

import json
import os
import subprocess
import sys
import unittest

from page_access_test import axe_violations, enter
from page_files import axe_script
from page_session import PageSession, PanelSession

SOLVE = ""
NPM_CACHE = ""
AXE_VERSION = ""
SKIPPED = 77
GOAL = [1, 2, 3, 4, 5, 6, 7, 8, 0]
# The program's own search gives up on the first and stops stuck on the second, where greedy
# best-first's paths are longer than the fewest moves.
GIVES_UP = [5, 0, 1, 7, 3, 2, 8, 6, 4]
STUCK = [4, 2, 8, 6, 0, 1, 3, 5, 7]
# How the program's own search ended, as its row says it: reaching the goal, or what kept it
# from the goal.
DESCRIBED_OUTCOMES = {"Found": "到达末状态", "GaveUp": "节点数达到上限，放弃",
                      "Exhausted": "无路可走，停止；未到达末状态"}
# The other searches' ends on these pairs: depth-limited search runs under the limit 0 and cuts
# the start.
CHOSEN_OUTCOMES = {"Found": "到达末状态", "LimitReached": "深度限制内没有路径"}

TABLE = """(() => {
  const section = document.getElementById('searches');
  const text = (id) => document.getElementById(id).textContent;
  return {
    hidden: section.hidden,
    title: document.getElementById('searches-title').textContent,
    fewest: text('searches-fewest'),
    heads: [...section.querySelectorAll('thead th')].map(th => th.textContent),
    replayed: [...document.querySelectorAll('#algorithm option')].map(o => o.value),
    rows: [...section.querySelectorAll('tbody tr')].map(tr => ({
      name: (tr.querySelector('th a') || tr.querySelector('th').firstChild).textContent,
      href: tr.querySelector('th a') ? tr.querySelector('th a').getAttribute('href') : null,
      cells: [...tr.querySelectorAll('td')].map(td => td.textContent),
      current: tr.getAttribute('aria-current'),
      mark: [...tr.querySelectorAll('.shown-mark')].map(span => span.textContent),
      weight: getComputedStyle(tr.querySelector('th')).fontWeight
    }))
  };
})()"""

# The names of the panel's searches and estimates, by their words.
CHOICE_NAMES = """(() => {
  const names = (id) => Object.fromEntries([...document.getElementById(id).options]
      .map(option => [option.value, option.textContent]));
  return {searches: names('algorithm'), estimates: names('heuristic')};
})()"""

# What the replay shown says of its search: the kind, the heading, the step and the last, the
# moves line of a steps replay and the node count of the program's own.
REPLAY = """(() => {
  const place = document.getElementById('replay');
  const text = (id) => { const e = document.getElementById(id); return e ? e.textContent : null; };
  return {kind: place.getAttribute('data-replay'), hidden: place.hidden,
          title: place.querySelector('h1').textContent, k: text('k'), n: text('n'),
          moves: text('moves'), count: text('count'), address: window.location.hash};
})()"""


def board_text(cells):
    return "/".join(" ".join(map(str, cells[i:i + 3])) for i in (0, 3, 6))


def cell_list(cells):
    return ",".join(map(str, cells))


def compare_rows(start, goal, weight=None):
    """ravo-solve --compare --json's rows; with a weight, the rows of weighted A* as
    ravo-solve --algorithm wastar --weight W gives them."""
    done = subprocess.run([SOLVE, "--compare", "--json", "--", board_text(start),
                           board_text(goal)], capture_output=True, timeout=120, check=True)
    rows = json.loads(done.stdout)
    if weight is None:
        return rows
    for row in rows:
        if "weight" not in row:
            continue
        done = subprocess.run([SOLVE, "--algorithm", "wastar", "--heuristic", row["heuristic"],
                               "--weight", weight, "--json", "--", board_text(start),
                               board_text(goal)], capture_output=True, timeout=120, check=True)
        alone = json.loads(done.stdout)
        row.update({key: alone[key] for key in ("weight", "outcome", "moves", "expanded",
                                                "generated", "children_made")})
        row["shortest"] = None
    fewest = {r["moves"] for r in rows if r["shortest"]}.pop()
    for row in rows:
        if "weight" in row and row["moves"] is not None:
            row["shortest"] = row["moves"] == fewest
    return rows


class PageCompareTest(PanelSession):
    def written_page(self, name, start, options=()):
        path = os.path.join(self.folder, name)
        done = subprocess.run([SOLVE, *options, "--render", path, "--", board_text(start),
                               board_text(GOAL)], capture_output=True, timeout=60, check=False)
        self.assertIn(done.returncode, (0, 1), done.stderr)
        return path

    def table(self):
        """The table once every call the page made of its worker is answered: the worker
        answers in turn, so a call of the test's own comes back after them."""
        self.settle()
        self.browser.call("Runtime.evaluate", {
            "expression": "window.ravoEngineWorker.call('parseCell', ['0'])"
                          ".then(() => new Promise(r => setTimeout(r, 0)))",
            "awaitPromise": True})
        return self.browser.evaluate(TABLE)

    def type_and_solve(self, start, goal, algorithm, heuristic, weight=None):
        self.type_boards(start, goal, algorithm, heuristic, weight)
        return self.table()

    def expected_rows(self, start, goal, weight=None):
        """The table's rows as ravo-solve's numbers say they must read."""
        names = self.browser.evaluate(CHOICE_NAMES)
        rows = compare_rows(start, goal, weight)
        fewest = {r["moves"] for r in rows if r["shortest"]}
        self.assertEqual(len(fewest), 1, rows)
        fewest = fewest.pop()
        expected = []
        for row in rows:
            algorithm = row["algorithm"]
            described = algorithm == "described"
            heuristic = "" if described else row["heuristic"] or ""
            # The panel names the searches it replays; the others' names are the C++ tests'.
            name = names["searches"].get(algorithm)
            if name is not None and heuristic:
                name += "，" + names["estimates"][heuristic]
            if name is not None and "weight" in row:
                name += f"，W={row['weight']}"
            moves = row["moves"]
            if moves is None:
                moves_text = "无路径"
            else:
                moves_text = str(moves) + (f"，最少 {fewest} 步" if moves > fewest else "")
            shortest = {None: "无路径", True: "是", False: "否"}[row["shortest"]]
            outcome = (DESCRIBED_OUTCOMES if described else CHOSEN_OUTCOMES)[row["outcome"]]
            # The program's own search counts its nodes alone.
            children = row["children_made"]
            expected.append({"algorithm": algorithm, "heuristic": heuristic, "name": name,
                             "weight": row.get("weight"), "outcome": outcome,
                             "cells": [moves_text, str(row["expanded"]), str(row["generated"]),
                                       "不计" if children is None else str(children),
                                       shortest]})
        return fewest, expected

    def assertTabulates(self, table, start, goal, shown, weight=None):
        """The table of the pair, the row of the search `shown` ((algorithm, heuristic))
        marked alone."""
        fewest, expected = self.expected_rows(start, goal, weight)
        self.assertFalse(table["hidden"])
        self.assertEqual(table["title"], "各种搜索的比较")
        self.assertEqual(table["fewest"], f"最少 {fewest} 步")
        self.assertEqual(table["heads"], ["搜索方法", "结果", "步数", "展开的节点数",
                                          "生成的节点数", "产生的子节点数", "是否最短"])
        self.assertEqual(len(table["rows"]), len(expected))
        for row, want in zip(table["rows"], expected):
            with self.subTest(want["name"] or want["algorithm"]):
                if want["name"] is not None:
                    self.assertEqual(row["name"], want["name"])
                self.assertIn(want["outcome"], row["cells"][0])
                self.assertEqual(row["cells"][1:], want["cells"])
                address = (f"#start={cell_list(start)}&goal={cell_list(goal)}"
                           f"&algorithm={want['algorithm']}")
                if want["heuristic"]:
                    address += f"&heuristic={want['heuristic']}"
                if want["weight"] is not None:
                    address += f"&weight={want['weight']}"
                # A search the panel does not offer has no replay to link to.
                replayed = want["algorithm"] in table["replayed"]
                self.assertEqual(row["href"], address + "&step=end" if replayed else None)
                current = (want["algorithm"], want["heuristic"]) == shown
                self.assertEqual(row["current"], "true" if current else None)
                self.assertEqual(row["mark"], ["（正在回放）"] if current else [])
                # The mark beyond colour: the word, and the row in bold.
                self.assertEqual(int(row["weight"]) >= 700, current)

    # name, the board, ravo-solve's options for the page, the search the page shows, its weight
    WRITTEN = [
        ("DescribedGivesUp", GIVES_UP, [], ("described", ""), None),
        ("DescribedStuckGreedyShown", STUCK, ["--algorithm", "greedy", "--heuristic", "misplaced"],
         ("greedy", "misplaced"), None),
        ("WeightedShownWithItsWeight", STUCK, ["--algorithm", "wastar", "--heuristic", "linear",
                                               "--weight", "1.5"], ("wastar", "linear"), "1.5"),
        ("BreadthFirstShown", [1, 2, 3, 4, 0, 6, 7, 5, 8], ["--algorithm", "bfs"], ("bfs", ""),
         None),
    ]

    def test_a_written_page_compares_its_boards_as_it_opens(self):
        for name, start, options, shown, weight in self.WRITTEN:
            with self.subTest(name):
                path = self.written_page(name + ".html", start, options)
                self.open(path)
                self.assertTabulates(self.table(), start, GOAL, shown, weight)
                self.assertPageWasQuiet(path)

    # name, start, goal, the panel's search, estimate and weight
    TYPED = [
        ("AStarLinear", [8, 6, 7, 2, 5, 4, 3, 0, 1], GOAL, "astar", "linear", None),
        ("DescribedStuck", STUCK, GOAL, "described", "manhattan", None),
        ("GreedyToAnotherGoal", [2, 8, 3, 1, 6, 4, 7, 0, 5], [1, 2, 3, 8, 0, 4, 7, 6, 5], "greedy",
         "manhattan", None),
        ("WeightedWithATenth", GIVES_UP, GOAL, "wastar", "misplaced", "2.5"),
    ]

    def test_a_typed_board_is_compared_under_its_replay(self):
        self.open_ready(self.page)
        for name, start, goal, algorithm, heuristic, weight in self.TYPED:
            with self.subTest(name):
                table = self.type_and_solve(start, goal, algorithm, heuristic, weight)
                shown = (algorithm, "" if algorithm == "described" else heuristic)
                self.assertTabulates(table, start, goal, shown, weight)
        self.assertPageWasQuiet(self.page)

    def test_a_row_link_replays_its_search_in_the_page(self):
        self.open_ready(self.page)
        self.type_and_solve(GIVES_UP, GOAL, "astar", "manhattan")
        # name, the row's search, how the link is followed, the replay's kind and title
        follows = [
            ("GreedyMisplacedByClick", ("greedy", "misplaced"), "click", "steps",
             "搜索回放：贪婪最佳优先搜索，不在位的将牌数"),
            ("DescribedByEnter", ("described", ""), "enter", "descent",
             "搜索回放：本程序的搜索，搜索树"),
            ("WeightedByClick", ("wastar", "linear"), "click", "steps",
             "搜索回放：加权 A* 搜索，线性冲突，W=2"),
        ]
        for name, (algorithm, heuristic), how, kind, title in follows:
            with self.subTest(name):
                link = ("document.querySelector('#searches-rows tr[data-algorithm=%s]"
                        "[data-heuristic=\"%s\"] a')" % (algorithm, heuristic))
                row = self.browser.evaluate(f"(() => {{ const a = {link};"
                                            " return [a.getAttribute('href'), "
                                            "[...a.closest('tr').cells].map(c => c.textContent)]"
                                            " })()")
                if how == "click":
                    self.browser.evaluate(f"{link}.click()")
                else:
                    self.browser.evaluate(f"{link}.focus()")
                    enter(self.browser)
                table = self.table()
                replay = self.browser.evaluate(REPLAY)
                self.assertEqual((replay["kind"], replay["hidden"], replay["title"]),
                                 (kind, False, title))
                # At the end of the search, at the address the link named.
                self.assertEqual(replay["k"], replay["n"])
                self.assertEqual(replay["address"], row[0])
                moves, generated = row[1][2], row[1][4]
                if kind == "steps":
                    self.assertEqual(replay["moves"], "步数：" + moves)
                else:
                    self.assertEqual(replay["count"], "节点数：" + generated)
                # The same table, its mark on the row followed.
                self.assertEqual([r["current"] for r in table["rows"]].count("true"), 1)
                current = [r for r in table["rows"] if r["current"]][0]
                self.assertEqual(current["href"], row[0])
                self.assertEqual(self.browser.evaluate(
                    "[document.getElementById('algorithm').value, "
                    "document.getElementById('start-0').value]"),
                    [algorithm, str(GIVES_UP[0])])
        self.assertPageWasQuiet(self.page)

    # name, start, goal, the panel's search: none of them gets a table
    NO_TABLE = [
        ("UnlikeParityDescribed", [2, 1, 3, 4, 5, 6, 7, 8, 0], GOAL, "described"),
        ("UnlikeParityRefusedByAStar", [2, 1, 3, 4, 5, 6, 7, 8, 0], GOAL, "astar"),
        ("RepeatedValuesDescribed", [1, 1, 3, 4, 5, 6, 7, 8, 0], GOAL, "described"),
        ("RefusedCell", ["x"] * 9, GOAL, "astar"),
    ]

    def test_no_table_where_the_searches_take_no_pair(self):
        self.open_ready(self.page)
        for name, start, goal, algorithm in self.NO_TABLE:
            with self.subTest(name):
                # A table of the board before goes too.
                self.assertFalse(self.type_and_solve(GIVES_UP, GOAL, "astar", "manhattan")
                                 ["hidden"])
                table = self.type_and_solve(start, goal, algorithm, "manhattan")
                self.assertTrue(table["hidden"])
        self.assertPageWasQuiet(self.page)
        with self.subTest("WrittenUnlikeParity"):
            path = self.written_page("unlike.html", [2, 1, 3, 4, 5, 6, 7, 8, 0])
            self.open(path)
            self.assertTrue(self.table()["hidden"])
            self.assertFalse(self.browser.evaluate(REPLAY)["hidden"])
            self.assertPageWasQuiet(path)

    def test_axe_finds_no_violation_in_a_page_with_the_table(self):
        if not NPM_CACHE or not AXE_VERSION:
            self.skipTest("no axe-core version given")
        axe = axe_script(NPM_CACHE, AXE_VERSION)
        pages = [("WrittenDescribed", self.written_page("axe.html", GIVES_UP), ""),
                 ("PanelWeighted", self.page,
                  f"#start={cell_list(STUCK)}&algorithm=wastar&heuristic=linear&weight=1.5")]
        for name, path, address in pages:
            with self.subTest(name):
                self.open_ready(path, address)
                self.assertFalse(self.table()["hidden"])
                self.assertEqual(axe_violations(self.browser, axe), [])


if __name__ == "__main__":
    SOLVE, PageSession.CHROMIUM = sys.argv[1:3]
    PanelSession.SOLVE = SOLVE
    NPM_CACHE, AXE_VERSION = (sys.argv[3:5] + ["", ""])[:2]
    if subprocess.run([SOLVE, "--page", os.devnull], capture_output=True,
                      check=False).returncode != 0:
        print("skipped: this build has no engine for the page (em++ not found)")
        sys.exit(SKIPPED)
    unittest.main(argv=sys.argv[:1], verbosity=2)
