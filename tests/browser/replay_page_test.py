#!/usr/bin/env python3
"""The replay page of `ravo-solve --render FILE.html` in a real headless Chromium.

Each page is opened from its file at #step=1, #step=10 and #step=end for a Found, a GaveUp and an
Exhausted search; the boards it shows, their cells, their h and their accessible names are
compared node for node with `ravo-solve --json`. The keyboard is driven once through the
DevTools protocol, and one screenshot is checked for the red path (kept in $RAVO_BROWSER_SHOTS
when that is set).

Usage: replay_page_test.py PATH-TO-RAVO-SOLVE PATH-TO-CHROMIUM
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from cdp_pipe import Browser
from png_pixels import Pixels

SOLVE = ""
CHROMIUM = ""
NO_DISTANCE = 0xFFFF
GOAL = "1 2 3/4 5 6/7 8 0"

# name, start, goal, outcome, node count
SEARCHES = [
    ("Found", "1 2 3/5 7 6/4 0 8", GOAL, "Found", 16),
    ("GaveUp", "5 0 1/7 3 2/8 6 4", GOAL, "GaveUp", 286),
    ("Exhausted", "4 2 8/6 0 1/3 5 7", GOAL, "Exhausted", 34),
]
STEPS = ["1", "10", "end"]

# The program's outcome boxes, line by line.
OUTCOME_LINES = {
    "Found": ["搜索完成", "恭喜恭喜找到结果"],
    "Exhausted": ["已搜索全部可能性", "Sorry 本题无解."],
    "GaveUp": ["对不起", "小弟无能，无法找到结果"],
}

READ_PAGE = """(() => {
  const shown = el => getComputedStyle(el).display !== 'none';
  const boards = Array.from(document.querySelectorAll('#drawing [role=listitem]')).filter(shown);
  const mark = id => shown(document.getElementById(id))
      ? document.getElementById(id).getAttribute('transform') : null;
  const outcome = document.getElementById('outcome');
  const count = document.getElementById('count');
  return {
    labels: boards.map(g => g.getAttribute('aria-label')),
    cells: boards.map(g => Array.from(g.querySelectorAll('text:not(.h)'), t => t.textContent)),
    heights: boards.map(g => g.querySelector('text.h').textContent),
    transforms: boards.map(g => g.getAttribute('transform')),
    step: document.getElementById('step').textContent,
    outcome: outcome.hidden ? null : Array.from(outcome.querySelectorAll('.line'),
                                                s => s.textContent),
    count: count.hidden ? null : count.textContent,
    expanding: mark('expanding'),
    chosen: mark('chosen'),
    live: document.getElementById('live').textContent,
    play: document.getElementById('play').textContent,
    hash: location.hash,
  };
})()"""


def parse_board(text):
    return [int(v) for v in text.replace("/", " ").split()]


def board_text(rows):
    return "，".join(" ".join("空格" if v == 0 else str(v) for v in row) for row in rows)


def board_name(node):
    where = "在路径上" if node["onpath"] else "不在路径上"
    return f"深度 {node['depth']}，序号 {node['index']}，{where}：{board_text(node['board'])}"


def manhattan(rows, goal):
    """The engine's h: tiles not in their goal cell, by their first goal cell."""
    cells = [v for row in rows for v in row]
    total = 0
    for at, value in enumerate(cells):
        if value == 0 or value == goal[at]:
            continue
        if value not in goal:
            return NO_DISTANCE
        to = goal.index(value)
        total += abs(to // 3 - at // 3) + abs(to % 3 - at % 3)
    return total


def height_text(rows, goal):
    h = manhattan(rows, goal)
    return "h=∞" if h == NO_DISTANCE else f"h={h}"


def solve_json(start, goal, *options):
    run = subprocess.run([SOLVE, "--json", *options, "--", start, goal],
                         capture_output=True, text=True, check=False)
    return json.loads(run.stdout)


def write_page(folder, name, start, goal, *options):
    path = os.path.join(folder, f"{name}.html")
    run = subprocess.run([SOLVE, "--render", path, *options, "--", start, goal],
                         capture_output=True, text=True, check=False)
    if run.returncode not in (0, 1) or not os.path.exists(path):
        raise AssertionError(f"ravo-solve failed ({run.returncode}): {run.stderr}")
    return path


class ReplayPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="ravo-replay-")
        cls.browser = Browser(CHROMIUM)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def open(self, path, address=""):
        self.browser.open("file://" + path + address)
        return self.browser.evaluate(READ_PAGE)

    def assertPageWasQuiet(self, path):
        """No script error, and nothing fetched but the page's own file."""
        errors = [e for e in self.browser.events if e["method"] == "Runtime.exceptionThrown"]
        self.assertEqual(errors, [])
        fetched = {e["params"]["request"]["url"].split("#")[0] for e in self.browser.events
                   if e["method"] == "Network.requestWillBeSent"}
        self.assertLessEqual(fetched, {"file://" + path})

    def assertShowsFirstNodes(self, page, nodes, goal):
        self.assertEqual(page["labels"], [board_name(n) for n in nodes])
        self.assertEqual(page["cells"],
                         [[str(v) for row in n["board"] for v in row if v != 0] for n in nodes])
        self.assertEqual(page["heights"], [height_text(n["board"], goal) for n in nodes])
        self.assertEqual(self.browser.accessible_names("listitem"), page["labels"])

    def assertMarks(self, page, nodes):
        """The newest board's parent is marked as expanding, its chosen sibling as chosen."""
        depth = nodes[-1]["depth"]

        def path_board(at_depth):
            for i, node in enumerate(nodes):
                if node["onpath"] and node["depth"] == at_depth:
                    return page["transforms"][i]
            return None

        self.assertEqual(page["expanding"], path_board(depth - 1) if depth > 0 else None)
        self.assertEqual(page["chosen"], path_board(depth) if depth > 0 else None)

    def test_each_step_shows_the_first_nodes_of_the_search(self):
        for name, start, goal, outcome, count in SEARCHES:
            report = solve_json(start, goal)
            self.assertEqual((report["outcome"], report["count"]), (outcome, count))
            path = write_page(self.folder, name, start, goal)
            for step in STEPS:
                with self.subTest(search=name, step=step):
                    page = self.open(path, "#step=" + step)
                    self.assertPageWasQuiet(path)
                    shown = count if step == "end" else int(step)
                    nodes = report["nodes"][:shown]
                    self.assertShowsFirstNodes(page, nodes, parse_board(goal))
                    self.assertMarks(page, nodes)
                    self.assertEqual(page["step"], f"第 {shown} 步，共 {count} 步")
                    self.assertIn(board_name(nodes[-1]), page["live"])
                    at_end = shown == count
                    self.assertEqual(page["outcome"], OUTCOME_LINES[outcome] if at_end else None)
                    self.assertEqual(page["count"], f"节点数：{count}" if at_end else None)
                    self.assertEqual(page["hash"], "#step=" + ("end" if at_end else step))

    def test_result_mode_steps_through_the_path(self):
        start = SEARCHES[0][1]
        path_nodes = [n for n in solve_json(start, GOAL)["nodes"] if n["onpath"]]
        page_path = write_page(self.folder, "result", start, GOAL, "--mode", "result")
        for step, shown in (("2", 2), ("end", len(path_nodes))):
            with self.subTest(step=step):
                page = self.open(page_path, "#step=" + step)
                self.assertShowsFirstNodes(page, path_nodes[:shown], parse_board(GOAL))
                self.assertEqual(page["step"], f"第 {shown} 步，共 {len(path_nodes)} 步")

    def test_keys_step_jump_and_play(self):
        path = write_page(self.folder, "keys", SEARCHES[0][1], GOAL)
        self.open(path, "#step=1")
        self.assertEqual(self.browser.accessible_names("button"),
                         ["到开始", "上一步", "播放", "下一步", "到结尾", "慢", "中", "快"])
        presses = [
            (("ArrowRight", "ArrowRight", 39), "第 2 步，共 16 步", "#step=2"),
            (("ArrowLeft", "ArrowLeft", 37), "第 1 步，共 16 步", "#step=1"),
            (("End", "End", 35), "第 16 步，共 16 步", "#step=end"),
            (("Home", "Home", 36), "第 1 步，共 16 步", "#step=1"),
        ]
        for key, step, address in presses:
            with self.subTest(key=key[0]):
                self.browser.press(*key)
                page = self.browser.evaluate(READ_PAGE)
                self.assertEqual((page["step"], page["hash"]), (step, address))
        self.browser.press(" ", "Space", 32)
        self.assertEqual(self.browser.evaluate(READ_PAGE)["play"], "暂停")
        self.browser.press(" ", "Space", 32)
        self.assertEqual(self.browser.evaluate(READ_PAGE)["play"], "播放")

    def test_screenshot_shows_the_path_in_red(self):
        path = write_page(self.folder, "shot", SEARCHES[0][1], GOAL)
        self.open(path, "#step=end")
        boxes = self.browser.evaluate("""Array.from(
            document.querySelectorAll('#drawing [role=listitem]'), g => {
              const r = g.querySelector('use').getBoundingClientRect();
              return [Math.round(r.left), Math.round(r.top), g.hasAttribute('data-path')];
            })""")
        shot = self.browser.screenshot(900, 1000)
        folder = os.environ.get("RAVO_BROWSER_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "replay-found-end.png"), "wb") as out:
                out.write(shot)
        pixels = Pixels(shot)

        def red(rgb):
            return rgb[0] > 180 and rgb[1] < 110 and rgb[2] < 110

        for left, top, on_path in boxes:
            with self.subTest(board=(left, top)):
                reds = pixels.count(left, top, left + 61, top + 61, red)
                if on_path:
                    self.assertGreater(reds, 20)
                else:
                    self.assertEqual(reds, 0)

    def test_extreme_integers_stay_numbers_and_the_page_stays_well_formed(self):
        cases = [
            ("Unreachable", "-2147483648 2147483647 0/1 2 3/4 5 6",
             "2147483647 -2147483648 0/1 2 3/4 5 6"),
            ("Reachable", "1 2 3/4 5 6/-2147483648 2147483647 0",
             "1 2 3/4 5 6/-2147483648 0 2147483647"),
        ]
        for name, start, goal in cases:
            with self.subTest(case=name):
                path = write_page(self.folder, name, start, goal)
                ElementTree.parse(path)
                report = solve_json(start, goal)
                page = self.open(path, "#step=end")
                self.assertPageWasQuiet(path)
                self.assertShowsFirstNodes(page, report["nodes"], parse_board(goal))
                self.assertIn("-2147483648", page["cells"][0])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, CHROMIUM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
