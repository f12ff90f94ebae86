#!/usr/bin/env python3
"""The replay page of `ravo-solve --render FILE.html` in a real headless Chromium.

A step is one expansion. Each page is opened from its file at #step=1, #step=10 and #step=end
for a Found, a GaveUp and an Exhausted search; the boards it shows (those the first expansions
made), their cells, their h and their accessible names are compared node for node with
`ravo-solve --json`. The sentence of chosen steps is read, in both beats of a step, with the
duplicates' marks and names and the path coloured no further than chosen; the address and
the slider name the last step shown whole. The keyboard and the slider are driven through the
DevTools protocol, the player's controls as a row of player_checks.py, and screenshots are
checked for the red path (kept in $RAVO_BROWSER_SHOTS when that is set).

Usage: replay_page_test.py PATH-TO-RAVO-SOLVE PATH-TO-CHROMIUM
"""

import json
import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from page_session import PageSession
from player_checks import PlayerRow, check_player
from png_pixels import Pixels

SOLVE = ""
NO_DISTANCE = 0xFFFF
# The view's drawing: a board's place from the margin, a pitch apart.
MARGIN = 10
PITCH = 70
GOAL = "1 2 3/4 5 6/7 8 0"

FOUND = "1 2 3/4 0 6/7 5 8"
TIE = "1 2 3/5 7 6/4 0 8"
GAVE_UP = "5 0 1/7 3 2/8 6 4"
EXHAUSTED = "0 1 2/3 4 5/6 7 8"

# name, start, goal, outcome, node count
SEARCHES = [
    ("Found", TIE, GOAL, "Found", 16),
    ("GaveUp", GAVE_UP, GOAL, "GaveUp", 286),
    ("Exhausted", "4 2 8/6 0 1/3 5 7", GOAL, "Exhausted", 34),
]
STEPS = ["1", "10", "end"]

# The program's outcome boxes, line by line.
# The names of the input panel's buttons but its solve button: its tiles and its random start.
PANEL_OTHER_BUTTONS = """[...document.querySelectorAll('#input button:not(#solve)')]
    .map(b => b.getAttribute('aria-label') || b.textContent)"""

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
  const all = Array.from(document.querySelectorAll('#drawing [role=listitem]'));
  return {
    labels: boards.map(g => g.getAttribute('aria-label')),
    depths: boards.map(g => Number(g.getAttribute('data-depth'))),
    dups: boards.map(g => g.classList.contains('dup')),
    struck: boards.map(g => g.querySelector('use[href="#s"]') !== null),
    onPath: all.filter(g => g.classList.contains('onpath'))
        .map(g => [Number(g.getAttribute('data-depth')), g.getAttribute('fill'), shown(g)]),
    sentence: document.getElementById('sentence').textContent,
    slider: document.getElementById('slider').value,
    reach: document.getElementById('reach').hidden ? null
        : document.getElementById('reach').textContent,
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


def board_name(node, decided=True):
    where = ("，在路径上" if node["onpath"] else "，不在路径上") if decided else ""
    dropped = "，重复" if node["state"] == "Duplicate" else ""
    return f"深度 {node['depth']}，序号 {node['index']}{where}：{board_text(node['board'])}{dropped}"


def steps_of(nodes):
    """The expansions of a search: each made the nodes of one depth."""
    return max(n["depth"] for n in nodes)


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


class ReplayPageTest(PageSession):
    READ_PAGE = READ_PAGE
    CARRIES_DATA = True  # the page carries the engine for its input panel

    def assertShowsFirstNodes(self, page, nodes, goal, undecided_depth=None):
        self.assertEqual(page["labels"],
                         [board_name(n, n["depth"] != undecided_depth) for n in nodes])
        self.assertEqual(page["cells"],
                         [[str(v) for row in n["board"] for v in row if v != 0] for n in nodes])
        self.assertEqual(page["heights"], [height_text(n["board"], goal) for n in nodes])
        self.assertEqual(self.browser.accessible_names("listitem"), page["labels"])

    def assertMarks(self, page, nodes, step, chosen_shown=True):
        """The board the step expanded is marked, and once chosen its chosen child."""

        def path_board(at_depth):
            for i, node in enumerate(nodes):
                if node["onpath"] and node["depth"] == at_depth:
                    return page["transforms"][i]
            return None

        self.assertEqual(page["expanding"], path_board(step - 1) if step > 0 else None)
        self.assertEqual(page["chosen"],
                         path_board(step) if step > 0 and chosen_shown else None)

    def assertPathSoFar(self, page, nodes, chosen_up_to):
        """Only the chain chosen so far is in the path's colour, and all of it is shown."""
        chain = [n["depth"] for n in nodes if n["onpath"] and n["depth"] <= chosen_up_to]
        self.assertEqual(page["onPath"], [[depth, "#ff0000", True] for depth in chain])

    def test_each_step_shows_the_boards_of_its_expansions(self):
        for name, start, goal, outcome, count in SEARCHES:
            report = solve_json(start, goal)
            self.assertEqual((report["outcome"], report["count"]), (outcome, count))
            steps = steps_of(report["nodes"])
            path = write_page(self.folder, name, start, goal)
            for step in STEPS:
                with self.subTest(search=name, step=step):
                    page = self.open(path, "#step=" + step)
                    self.assertPageWasQuiet(path)
                    shown = steps if step == "end" else min(int(step), steps)
                    nodes = [n for n in report["nodes"] if n["depth"] <= shown]
                    self.assertShowsFirstNodes(page, nodes, parse_board(goal))
                    self.assertMarks(page, nodes, shown)
                    self.assertPathSoFar(page, nodes, shown)
                    self.assertEqual(page["step"], f"第 {shown} 步，共 {steps} 步")
                    self.assertEqual(page["slider"], str(shown))
                    self.assertIn(page["sentence"], page["live"])
                    at_end = shown == steps
                    self.assertEqual(page["outcome"], OUTCOME_LINES[outcome] if at_end else None)
                    self.assertEqual(page["count"], f"节点数：{count}" if at_end else None)
                    self.assertEqual(page["reach"] is not None, at_end)
                    self.assertEqual(page["hash"], "#step=" + ("end" if at_end else step))

    def test_boards_stand_where_the_view_draws_them(self):
        # The view's pitch: a board's index across, its depth down, from the margin; the move
        # sequence in one column.
        report = solve_json(GAVE_UP, GOAL)
        for mode in ("tree", "result"):
            with self.subTest(mode=mode):
                nodes = [n for n in report["nodes"] if mode == "tree" or n["onpath"]]
                page = self.open(write_page(self.folder, mode, GAVE_UP, GOAL, "--mode", mode),
                                 "#step=end")
                across = (lambda n: n["index"]) if mode == "tree" else (lambda n: 0)
                self.assertEqual(page["transforms"],
                                 [f"translate({MARGIN + PITCH * across(n)},"
                                  f"{MARGIN + PITCH * n['depth']})" for n in nodes])

    def test_result_mode_steps_through_the_path(self):
        path_nodes = [n for n in solve_json(TIE, GOAL)["nodes"] if n["onpath"]]
        steps = len(path_nodes) - 1
        page_path = write_page(self.folder, "result", TIE, GOAL, "--mode", "result")
        for step, shown in (("2", 2), ("end", steps)):
            with self.subTest(step=step):
                page = self.open(page_path, "#step=" + step)
                self.assertShowsFirstNodes(page, path_nodes[:shown + 1], parse_board(GOAL))
                self.assertEqual(page["step"], f"第 {shown} 步，共 {steps} 步")

    def test_sentence_says_what_the_step_did_and_why(self):
        # name, start, step, sentence with the choice made
        cases = [
            ("FoundEnd", FOUND, "end",
             "展开 h=1 的节点；子节点：上移 h=2（重复）、右移 h=0、左移 h=2；1 个与已有节点重复，"
             "舍去。选 h 最小的 0：右移；h=0：到达末状态，搜索完成。"),
            ("FoundStart", FOUND, "0", "从初状态开始，h=2。"),
            ("TieGoesToTheFirstMade", TIE, "1",
             "展开 h=5 的节点；子节点：上移 h=4、右移 h=4、左移 h=6。"
             "选 h 最小的 4：上移（2 个并列，取先生成的）。"),
            ("RisingPastABetterDuplicate", EXHAUSTED, "4",
             "展开 h=11 的节点；子节点：上移 h=10（重复）、下移 h=12、左移 h=12；1 个与已有节点"
             "重复，舍去。选 h 最小的 12：下移（2 个并列，取先生成的）；h 由 11 升到 12：只能在这些"
             "子节点中选，不回头；重复的上移 h=10 本会被选中，但它已出现过，不再考虑。"),
            ("StuckWhereEveryChildWasSeen", EXHAUSTED, "end",
             "展开 h=12 的节点；子节点：下移 h=13（重复）、左移 h=13（重复）；2 个与已有节点重复，"
             "舍去。所有子节点都已出现过，无路可走，搜索停止。"),
            ("NodeLimitBeforeTheGoal", GAVE_UP, "end",
             "展开 h=1 的节点；子节点：上移 h=2、下移 h=0、左移 h=2（重复）；1 个与已有节点重复，"
             "舍去。选 h 最小的 0：下移；这个子节点已是末状态，但搜索先查节点数；节点已有 286 个，"
             "达到 284 个的上限，搜索放弃。"),
        ]
        for name, start, step, sentence in cases:
            with self.subTest(case=name):
                path = write_page(self.folder, "sentence", start, GOAL)
                page = self.open(path, "#step=" + step)
                self.assertEqual(page["sentence"], sentence)

    def test_first_beat_shows_the_children_and_keeps_the_choice_back(self):
        for name, start, step in (("Tie", TIE, 1), ("Exhausted", EXHAUSTED, 4),
                                  ("GaveUp", GAVE_UP, 50)):
            with self.subTest(search=name):
                report = solve_json(start, GOAL)
                path = write_page(self.folder, "beats", start, GOAL)
                self.open(path, f"#step={step - 1}")
                self.browser.press("ArrowRight", "ArrowRight", 39)
                page = self.browser.evaluate(READ_PAGE)
                nodes = [n for n in report["nodes"] if n["depth"] <= step]
                self.assertShowsFirstNodes(page, nodes, parse_board(GOAL), undecided_depth=step)
                self.assertMarks(page, nodes, step, chosen_shown=False)
                self.assertPathSoFar(page, nodes, step - 1)
                self.assertTrue(page["sentence"].startswith(f"展开 h="))
                self.assertNotIn("选 h 最小的", page["sentence"])
                self.assertEqual(page["step"][:len(f"第 {step} 步")], f"第 {step} 步")
                self.browser.press("ArrowRight", "ArrowRight", 39)
                page = self.browser.evaluate(READ_PAGE)
                self.assertShowsFirstNodes(page, nodes, parse_board(GOAL))
                self.assertMarks(page, nodes, step)
                self.assertPathSoFar(page, nodes, step)
                self.assertIn("选 h 最小的", page["sentence"])

    def test_duplicates_are_struck_through_and_named(self):
        nodes = [n for n in solve_json(EXHAUSTED, GOAL)["nodes"] if n["depth"] <= 4]
        path = write_page(self.folder, "dups", EXHAUSTED, GOAL)
        page = self.open(path, "#step=4")
        dropped = [n["state"] == "Duplicate" for n in nodes]
        self.assertIn(True, dropped)
        self.assertEqual(page["dups"], dropped)
        self.assertEqual(page["struck"], dropped)
        self.assertEqual([label.endswith("，重复") for label in page["labels"]], dropped)

    def test_outcome_says_whether_the_goal_can_be_reached(self):
        cases = [
            ("Reachable", EXHAUSTED, GOAL, (),
             "能否到达：能，初状态与末状态的逆序数奇偶性相同，最少 22 步"),
            ("Unreachable", "1 2 3/4 5 6/8 7 0", GOAL, (),
             "能否到达：不能，初状态与末状态的逆序数奇偶性不同，怎样移动都到不了"),
            ("NotAPermutation", "1 2 3/4 5 6/7 7 0", "1 2 3/4 5 6/7 0 7", (),
             "能否到达：无法判断，初状态和末状态不都是 0 到 8 各出现一次的排列，逆序数奇偶性的"
             "规则不适用"),
        ]
        for name, start, goal, options, reach in cases:
            with self.subTest(case=name):
                path = write_page(self.folder, "reach", start, goal, *options)
                page = self.open(path, "#step=end")
                self.assertEqual(page["reach"], reach)

    def test_optimal_shows_the_shortest_path_beside_the_greedy_one(self):
        optimal = solve_json(EXHAUSTED, GOAL, "--optimal")["optimal"]
        greedy = [n["board"] for n in solve_json(EXHAUSTED, GOAL)["nodes"] if n["onpath"]]
        path = write_page(self.folder, "optimal", EXHAUSTED, GOAL, "--optimal")
        read = """Array.from(document.querySelectorAll('#compare .pathrow'), row => [
            row.querySelector('h2').textContent,
            Array.from(row.querySelectorAll('table'), t => t.getAttribute('aria-label'))])"""
        self.open(path, "#step=1")
        self.assertTrue(self.browser.evaluate("document.getElementById('compare').hidden"))
        self.open(path, "#step=end")
        rows = self.browser.evaluate(read)
        self.assertEqual(rows, [
            [f"贪心路径：{len(greedy) - 1} 步（未到达末状态）",
             [f"贪心路径 {i}：{board_text(b)}" for i, b in enumerate(greedy)]],
            [f"最短路径：{optimal['moves']} 步",
             [f"最短路径 {i}：{board_text(b)}" for i, b in enumerate(optimal["path"])]],
        ])

    def test_keys_step_jump_and_play(self):
        path = write_page(self.folder, "keys", TIE, GOAL)
        self.open(path, "#step=1")
        # The input panel's button first, then the replay's (the panel's others aside).
        self.assertEqual([n for n in self.browser.accessible_names("button")
                          if n not in self.browser.evaluate(PANEL_OTHER_BUTTONS)],
                         ["求解", "到开始", "上一步", "播放", "下一步", "到结尾", "慢", "中", "快"])
        self.assertEqual(self.browser.accessible_names("slider"), ["步骤"])
        # The address names a step once it is shown whole: after its choice.
        presses = [
            (("ArrowRight", "ArrowRight", 39), "第 2 步，共 5 步", "#step=1"),
            (("ArrowRight", "ArrowRight", 39), "第 2 步，共 5 步", "#step=2"),
            (("ArrowLeft", "ArrowLeft", 37), "第 1 步，共 5 步", "#step=1"),
            (("End", "End", 35), "第 5 步，共 5 步", "#step=end"),
            (("Home", "Home", 36), "第 0 步，共 5 步", "#step=0"),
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

    def test_address_and_slider_name_the_last_step_shown_whole(self):
        # A step is shown whole once its choice is made: its first beat (the children) leaves
        # the address and the slider at the step before, and opening that address shows what
        # they name.
        # name, start, the step opened, the beats played on, the step named then
        cases = [
            ("FirstBeatOfStep1", TIE, "0", 1, 0),
            ("Step1Whole", TIE, "0", 2, 1),
            ("FirstBeatOfTheLastStep", TIE, "4", 1, 4),
            ("LastStepWhole", TIE, "4", 2, "end"),
            ("FirstBeatDeepInATree", GAVE_UP, "49", 1, 49),
            ("ThreeBeatsOn", GAVE_UP, "49", 3, 50),
        ]
        for name, start, opened, beats, named in cases:
            with self.subTest(case=name):
                path = write_page(self.folder, "whole", start, GOAL)
                self.open(path, "#step=" + opened)
                for _ in range(beats):
                    self.browser.press("ArrowRight", "ArrowRight", 39)
                page = self.browser.evaluate(READ_PAGE)
                self.assertEqual(page["hash"], f"#step={named}")
                slider = self.browser.evaluate("document.getElementById('slider').max") \
                    if named == "end" else str(named)
                self.assertEqual(page["slider"], slider)
                reopened = self.open(path, page["hash"])
                self.assertEqual((reopened["slider"], reopened["hash"]),
                                 (page["slider"], page["hash"]))

    def test_player_controls(self):
        tie = write_page(self.folder, "player", TIE, GOAL)
        rows = [PlayerRow(
            "Described", tie, 5, 1,
            "第 1 步，共 5 步 展开 h=5 的节点；子节点：上移 h=4、右移 h=4、左移 h=6。"
            "选 h 最小的 4：上移（2 个并列，取先生成的）。",
            "#drawing [role=listitem] use")]
        for row in rows:
            check_player(self, PageSession.CHROMIUM, row)

    def test_slider_moves_through_the_steps(self):
        path = write_page(self.folder, "slider", GAVE_UP, GOAL)
        self.open(path, "#step=0")
        for value, step, address in (("40", "第 40 步，共 101 步", "#step=40"),
                                     ("101", "第 101 步，共 101 步", "#step=end")):
            with self.subTest(value=value):
                self.browser.evaluate(f"""(() => {{
                    const slider = document.getElementById('slider');
                    slider.value = '{value}';
                    slider.dispatchEvent(new Event('input'));
                }})()""")
                page = self.browser.evaluate(READ_PAGE)
                self.assertEqual((page["step"], page["hash"]), (step, address))

    def test_the_newest_row_is_scrolled_into_view_below_the_bar(self):
        path = write_page(self.folder, "follow", GAVE_UP, GOAL)
        self.browser.call("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.open(path, "#step=30")
        self.browser.press("ArrowRight", "ArrowRight", 39)
        where = self.browser.evaluate("""(() => {
            const row = Array.from(document.querySelectorAll('#drawing [data-depth="31"]'));
            const box = row[0].getBoundingClientRect();
            return [box.top, box.bottom, innerHeight,
                    document.getElementById('bar').getBoundingClientRect().bottom,
                    document.getElementById('bar').getBoundingClientRect().top];
        })()""")
        top, bottom, height, bar_bottom, bar_top = where
        self.assertEqual(bar_top, 0)
        self.assertGreaterEqual(top, bar_bottom)
        self.assertLessEqual(bottom, height)

    def shoot(self, path, address, name):
        self.open(path, address)
        shot = self.browser.screenshot(900, 1000)
        folder = os.environ.get("RAVO_BROWSER_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".png"), "wb") as out:
                out.write(shot)
        return shot

    def test_screenshot_shows_the_path_in_red(self):
        path = write_page(self.folder, "shot", TIE, GOAL)
        self.shoot(path, "#step=1", "replay-tie-step1")
        exhausted = write_page(self.folder, "shot-exhausted", EXHAUSTED, GOAL)
        self.shoot(exhausted, "#step=4", "replay-exhausted-step4")
        self.shoot(exhausted, "#step=end", "replay-exhausted-end")
        self.shoot(write_page(self.folder, "shot-found", FOUND, GOAL), "#step=end",
                   "replay-found-two-steps-end")
        shot = self.shoot(path, "#step=end", "replay-found-end")
        boxes = self.browser.evaluate("""Array.from(
            document.querySelectorAll('#drawing [role=listitem]'), g => {
              const r = g.querySelector('use').getBoundingClientRect();
              return [Math.round(r.left), Math.round(r.top), g.hasAttribute('data-path')];
            })""")
        bar = self.browser.evaluate("document.getElementById('bar').getBoundingClientRect().bottom")
        # The boards the bar covers are out of the picture.
        boxes = [box for box in boxes if box[1] > bar and box[1] + 61 < 1000]
        self.assertTrue(any(on_path for _, _, on_path in boxes))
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
    SOLVE, PageSession.CHROMIUM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
