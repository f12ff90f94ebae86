#!/usr/bin/env python3
"""The replay page for keyboards, screen readers, projectors and weak eyes, in a real headless
Chromium: axe-core finds nothing at three steps of a Found, a GaveUp and an Exhausted search,
and of the Exhausted one beside its shortest path (best practices included), nor in the
player's states of both replays (step 0, the end, a first beat, playing, zoomed); every text
and frame stands out from what lies behind it as the page's computed styles draw it; the marks
differ by more than colour; every control shows a ring when focused; the focus stays on a
usable control when its button goes out of use, in both replays; the live region is for
screen readers alone and speaks at most once a second while the replay plays; the zoom opens
fitted to the window, or at --scale, and enlarges the drawing. The pages of the sweep (the
searches by depth, for a made-up table that the fixture writer gives without the minute of the
whole sweep, and the estimates against the fewest moves) are held to the same: no violation,
every text and frame standing out, the tables' scrolling regions reachable by keyboard with a
ring.

Usage: page_access_test.py RAVO-SOLVE CHROMIUM NPM-CACHE AXE-VERSION [DEPTH-PAGE-WRITER]
"""

import os
import subprocess
import sys
import time
import unittest

from cdp_pipe import Browser
from page_files import PageFolder, axe_script, skip_without_engine
from page_session import SETTLED
from page_colours import READ_COLOUR_PAIRS, READ_FOCUS_RING, contrast

SOLVE = ""
CHROMIUM = ""
NPM_CACHE = ""
AXE_VERSION = ""
DEPTH_PAGE_WRITER = ""

# name, start, options
SEARCHES = [
    ("Found", "1 2 3/4 0 6/7 5 8", []),
    ("GaveUp", "5 0 1/7 3 2/8 6 4", []),
    ("Exhausted", "0 1 2/3 4 5/6 7 8", []),
    ("ExhaustedBesideTheShortestPath", "0 1 2/3 4 5/6 7 8", ["--optimal"]),
]
# name, start, options: the replays of the searches compared with the program's own
STEPS_SEARCHES = [
    ("Greedy", "5 1 3/4 0 2/7 8 6", ["--algorithm", "greedy"]),
    ("AStar", "1 2 3/4 6 8/7 5 0", ["--algorithm", "astar", "--heuristic", "misplaced"]),
    ("WeightedAStar", "8 1 3/4 0 2/7 6 5", ["--algorithm", "wastar"]),
    ("BreadthFirst", "1 2 3/4 0 6/7 5 8", ["--algorithm", "bfs"]),
]
# name, what writes the page at a path, what the colours must be read from, the tables'
# regions that scroll, whether the first is wider than the window: the pages of the sweep, the
# one of the searches by depth for a made-up table that the fixture writer gives without the
# minute of the whole sweep
SWEEP_PAGES = [
    ("ByDepth", lambda path: [DEPTH_PAGE_WRITER, path],
     {"text in a board", "frame of path", "frame of line"}, 1, True),
    ("Estimates", lambda path: [SOLVE, "--sweep", "--estimates", "--render", path],
     {"text in a board", "frame of line"}, 3, True),
]
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]
TEXT_CONTRAST = 4.5
FRAME_CONTRAST = 3.0
SPEAKING_GAP_MS = 1000


def step_count(browser):
    return int(browser.evaluate("document.getElementById('n').textContent"))


def chosen_steps(browser):
    """The first step, one in the middle and the end."""
    middle = max(1, (step_count(browser) + 1) // 2)
    return ["1", str(middle), "end"]


def run_awaited(browser, expression):
    result = browser.call("Runtime.evaluate", {
        "expression": expression, "awaitPromise": True, "returnByValue": True})
    if "exceptionDetails" in result:
        raise AssertionError(f"{expression[:60]}: {result['exceptionDetails']}")
    return result["result"].get("value")


def axe_violations(browser, axe):
    """What axe-core finds on the open page, a line a rule with the elements it names."""
    browser.evaluate(axe)
    return run_awaited(browser, f"""axe.run(document, {{
        resultTypes: ['violations'],
        runOnly: {{type: 'tag', values: {AXE_TAGS!r}}}}}).then(r =>
        r.violations.map(v => v.id + ': ' + v.nodes.map(n =>
          n.target.join(' ')).join(', ')))""")


def weak_colour_pairs(pairs):
    """The texts and frames of READ_COLOUR_PAIRS that stand out too little from behind."""
    return [p for p in pairs if contrast(p["fg"], p["bg"]) < (
        TEXT_CONTRAST if p["kind"] == "text" else FRAME_CONTRAST)]


def enter(browser):
    for kind, text in (("keyDown", "\r"), ("keyUp", "")):
        browser.call("Input.dispatchKeyEvent", {
            "type": kind, "key": "Enter", "code": "Enter", "text": text,
            "windowsVirtualKeyCode": 13, "nativeVirtualKeyCode": 13})


class PageAccessTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.axe = axe_script(NPM_CACHE, AXE_VERSION)
        cls.pages = PageFolder(SOLVE)
        cls.urls = {name: cls.pages.page(name, start, *options)
                    for name, start, options in SEARCHES + STEPS_SEARCHES}
        cls.browser = Browser(CHROMIUM)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.pages.remove()

    def open(self, name, step):
        self.browser.open(self.urls[name] + "#step=" + step)
        self.settle()

    def settle(self):
        """Waits until the replay shows the step it asked for last (its worker answers later)."""
        deadline = time.monotonic() + 30
        while not self.browser.evaluate(SETTLED):
            self.assertLess(time.monotonic(), deadline, "the replay did not settle")
            time.sleep(0.02)

    def at_chosen_steps(self, check):
        """Runs the check on each search's page at its first, a middle and its last step."""
        for name, _, _ in SEARCHES:
            self.open(name, "1")
            for step in chosen_steps(self.browser):
                with self.subTest(search=name, step=step):
                    self.open(name, step)
                    check()

    def assertAxeFindsNoViolation(self):
        self.assertEqual(axe_violations(self.browser, self.axe), [])

    def test_axe_finds_no_violation(self):
        self.at_chosen_steps(self.assertAxeFindsNoViolation)

    def test_axe_finds_no_violation_in_the_players_states(self):
        # The replays of the searches compared at step 0, in the middle and at the end; both
        # replays playing (slowly, so that no step changes while axe reads the page), the
        # program's own at step 0 and in a step's first beat, and zoomed.
        play = ("document.querySelector('#speeds [data-ms=\"1500\"]').click();"
                "document.getElementById('play').click()")
        first_beat = "document.getElementById('next').click()"
        zoom = ("document.getElementById('zoom').value = '4';"
                "document.getElementById('zoom').dispatchEvent(new Event('change'))")
        # name, the page, the step opened, what is done there
        states = [(f"{name}At{step.capitalize()}", name, step, "")
                  for name, _, _ in STEPS_SEARCHES for step in ("0", "3", "end")]
        states += [("AStarPlaying", "AStar", "0", play),
                   ("AStarZoomed", "AStar", "2", zoom),
                   ("FoundAtStep0", "Found", "0", ""),
                   ("GaveUpInAFirstBeat", "GaveUp", "40", first_beat),
                   ("GaveUpPlaying", "GaveUp", "40", play),
                   ("ExhaustedZoomed", "Exhausted", "end", zoom)]
        for name, page, step, action in states:
            with self.subTest(state=name):
                self.open(page, step)
                if action:
                    self.browser.evaluate(f"(() => {{ {action}; }})()")
                self.assertAxeFindsNoViolation()

    def test_texts_and_frames_stand_out_from_their_background(self):
        def check():
            pairs = self.browser.evaluate(READ_COLOUR_PAIRS)
            self.assertEqual(weak_colour_pairs(pairs), [])
            # What the page draws was read: the path, the notes and every mark shown.
            marks = self.browser.evaluate("""Array.from(document.querySelectorAll(
                '#drawing .mark:not([display=none])'), m => 'frame of rect#' + m.id)""")
            self.assertLessEqual({"text in a board of the path", "text.h", *marks},
                                 {p["what"] for p in pairs})

        self.at_chosen_steps(check)

    def test_marks_differ_by_more_than_colour(self):
        self.open("GaveUp", "40")
        cues = self.browser.evaluate("""(() => {
          const style = id => getComputedStyle(document.getElementById(id));
          const weight = selector => getComputedStyle(
              document.querySelector('#drawing ' + selector + ' text:not(.h)')).fontWeight;
          return {
            expanding: [style('expanding').strokeDasharray, style('expanding').strokeWidth],
            chosen: [style('chosen').strokeDasharray, style('chosen').strokeWidth],
            pathWeight: Number(weight('.onpath')),
            otherWeight: Number(weight('[role=listitem]:not(.onpath)')),
          };
        })()""")
        self.assertNotEqual(cues["expanding"], cues["chosen"])
        self.assertGreaterEqual(cues["pathWeight"], cues["otherWeight"] + 300)

    def test_every_control_shows_a_focus_ring_pressed_or_not(self):
        self.open("GaveUp", "40")
        seen = []
        for _ in range(40):
            self.browser.press("Tab", "Tab", 9)
            ring = self.browser.evaluate(READ_FOCUS_RING)
            if ring["tag"] == "BODY" or (ring["id"], ring["tag"]) in [(r["id"], r["tag"])
                                                                      for r in seen]:
                break
            seen.append(ring)
        self.assertIn("true", [r["pressed"] for r in seen])
        self.assertIn("zoom", [r["id"] for r in seen])
        for ring in seen:
            with self.subTest(control=ring["id"]):
                self.assertNotEqual(ring["style"], "none")
                self.assertGreaterEqual(ring["width"], 2)
                self.assertGreaterEqual(contrast(ring["colour"], ring["around"]), FRAME_CONTRAST)

    def test_focus_stays_on_a_usable_button_when_its_own_goes_out_of_use(self):
        # the button pressed until the end or the start, the step it starts at, the button
        # that has the focus then
        cases = [(page, button, step, heir) for page in ("Found", "AStar")
                 for button, step, heir in (("next", "1", "back"), ("last", "1", "first"),
                                            ("back", "end", "next"), ("first", "end", "last"))]
        for page, button, step, heir in cases:
            with self.subTest(page=page, button=button):
                self.open(page, step)
                self.browser.evaluate(f"document.getElementById('{button}').focus()")
                # Two beats a step: the children, then the choice.
                for _ in range(2 * step_count(self.browser) + 2):
                    if self.browser.evaluate(f"document.getElementById('{button}').disabled"):
                        break
                    enter(self.browser)
                    self.settle()
                focus = self.browser.evaluate(
                    "[document.activeElement.id, document.activeElement.disabled === false]")
                self.assertEqual(focus, [heir, True])

    def test_zoom_enlarges_boards_and_labels(self):
        # The zoom opens at the factor that fits the drawing to the window (in whole
        # hundredths, never below 100 %, at most 300 %) and the list shows it, unless --scale
        # gives one. The options, the mode, the window's width (None: as it opens), the
        # factor the zoom opens at ("fit": the drawing as wide as the replay), a factor chosen.
        tie = "1 2 3/5 7 6/4 0 8"
        cases = [("FitsTheTreeToTheWindow", tie, [], None, "fit", "1.5"),
                 ("ThePathAtTheMost", tie, ["--mode", "result"], None, "3", "1"),
                 ("NeverBelowFullSize", tie, [], 320, "1", "2"),
                 ("Scale1WinsOverTheFit", tie, ["--scale", "1"], None, "1", "2"),
                 ("Scale3", tie, ["--scale", "3"], None, "3", "1.5")]
        read = """(() => {
          const d = document.getElementById('drawing');
          const zoom = document.getElementById('zoom');
          const board = d.querySelector('[role=listitem] use').getBoundingClientRect();
          const digit = d.querySelector('[role=listitem] text:not(.h)').getBoundingClientRect();
          const note = d.querySelector('text.h').getBoundingClientRect();
          return {zoom: zoom.value, shown: zoom.options[zoom.selectedIndex].textContent,
                  values: [...zoom.options].map(o => Number(o.value)),
                  factor: d.width.baseVal.value / d.viewBox.baseVal.width,
                  width: d.getBoundingClientRect().width,
                  room: document.getElementById('replay').clientWidth,
                  board: board.width, digit: digit.height, note: note.height};
        })()"""
        for name, start, options, window, opened, chosen in cases:
            with self.subTest(case=name):
                url = self.pages.page(name, start, *options)
                if window:
                    self.browser.call("Emulation.setDeviceMetricsOverride", {
                        "width": window, "height": 800, "deviceScaleFactor": 1,
                        "mobile": False})
                try:
                    self.browser.open(url + "#step=end")
                    first = self.browser.evaluate(read)
                finally:
                    self.browser.call("Emulation.clearDeviceMetricsOverride")
                if opened == "fit":
                    self.assertLessEqual(first["width"], first["room"])
                    self.assertGreater(first["width"], first["room"] * 0.99)
                    self.assertGreater(first["factor"], 1)
                else:
                    self.assertEqual((first["zoom"], first["factor"]), (opened, float(opened)))
                self.assertAlmostEqual(float(first["zoom"]), first["factor"], places=5)
                self.assertEqual(first["shown"], f"{round(first['factor'] * 100)}%")
                self.assertEqual(first["values"], sorted(first["values"]))
                self.assertEqual(len(first["values"]), 5 + (opened == "fit"))
                # The view's 12-pixel digits, enlarged.
                self.assertGreaterEqual(first["digit"], 12 * first["factor"])
                self.browser.evaluate(f"""(() => {{
                  const zoom = document.getElementById('zoom');
                  zoom.value = '{chosen}';
                  zoom.dispatchEvent(new Event('change'));
                }})()""")
                then = self.browser.evaluate(read)
                grown = float(chosen) / first["factor"]
                self.assertEqual(then["factor"], float(chosen))
                self.assertAlmostEqual(then["board"], first["board"] * grown, delta=1)
                self.assertAlmostEqual(then["note"], first["note"] * grown, delta=1)

    def test_live_region_is_heard_not_seen(self):
        # It takes no room on screen, where the page shows its words already, and a screen
        # reader still finds it with the words of the step.
        for name in ("Found", "AStar"):
            with self.subTest(page=name):
                self.open(name, "1")
                seen = self.browser.evaluate("""(() => {
                  const live = document.getElementById('live');
                  const box = live.getBoundingClientRect();
                  return {area: box.width * box.height, words: live.textContent,
                          clipped: getComputedStyle(live).overflow};
                })()""")
                self.assertLessEqual(seen["area"], 1)
                self.assertEqual(seen["clipped"], "hidden")
                self.assertTrue(seen["words"].startswith("第 1 步"), seen["words"])
                self.assertEqual(self.browser.accessible_texts("status"), [seen["words"]])


@unittest.skipUnless(len(sys.argv) > 5, "no writer of the depth page given")
class SweepPageAccessTest(unittest.TestCase):
    """The pages of the sweep (SWEEP_PAGES): tables, charts and sentences, with no script."""

    @classmethod
    def setUpClass(cls):
        cls.axe = axe_script(NPM_CACHE, AXE_VERSION)
        cls.pages = PageFolder(SOLVE)
        cls.urls = {}
        for name, writer, *_ in SWEEP_PAGES:
            path = os.path.join(cls.pages.path, f"{name}.html")
            subprocess.run(writer(path), check=True, capture_output=True)
            cls.urls[name] = "file://" + path
        cls.browser = Browser(CHROMIUM)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.pages.remove()

    def open(self, name):
        self.browser.open(self.urls[name])

    def test_axe_finds_no_violation(self):
        for name, *_ in SWEEP_PAGES:
            with self.subTest(page=name):
                self.open(name)
                self.assertEqual(axe_violations(self.browser, self.axe), [])

    def test_texts_and_frames_stand_out_from_their_background(self):
        for name, _, read, *_ in SWEEP_PAGES:
            with self.subTest(page=name):
                self.open(name)
                pairs = self.browser.evaluate(READ_COLOUR_PAIRS)
                self.assertEqual(weak_colour_pairs(pairs), [])
                # The charts were read: their axes' words and what they draw.
                self.assertLessEqual(read, {p["what"] for p in pairs})

    def test_the_tables_scroll_in_regions_the_keyboard_reaches_with_a_ring(self):
        for name, _, _, regions, wide in SWEEP_PAGES:
            with self.subTest(page=name):
                self.open(name)
                self.check_regions(regions, wide)

    def check_regions(self, regions, wide):
        seen = []
        for _ in range(12):
            self.browser.press("Tab", "Tab", 9)
            ring = self.browser.evaluate(READ_FOCUS_RING)
            if ring["tag"] == "BODY" or ring in seen:
                break
            seen.append(ring)
        region = [r for r in seen if r["tag"] == "DIV"]
        self.assertEqual(len(region), regions, seen)
        for one in region:
            self.assertNotEqual(one["style"], "none")
            self.assertGreaterEqual(one["width"], 2)
            self.assertGreaterEqual(contrast(one["colour"], one["around"]), FRAME_CONTRAST)
        scrolls = self.browser.evaluate("""(() => {
          const region = document.querySelector('.scroller');
          return region.scrollWidth > region.clientWidth;
        })()""")
        self.assertEqual(scrolls, wide, "whether the first table is wider than the window")


class LiveRegionTest(unittest.TestCase):
    """Played fast on the page's own clock, which the browser runs ahead without waiting."""

    def test_speaks_at_most_once_a_second_while_playing(self):
        pages = PageFolder(SOLVE)
        try:
            url = pages.page("GaveUp", SEARCHES[1][1])
            with Browser(CHROMIUM) as browser:
                browser.open(url + "#step=1")
                browser.evaluate("""(() => {
                  window.spoken = [];
                  new MutationObserver(() => window.spoken.push(
                      [performance.now(), document.getElementById('live').textContent]))
                    .observe(document.getElementById('live'),
                             {childList: true, characterData: true, subtree: true});
                  document.querySelector('#speeds button[data-ms="250"]').click();
                  document.getElementById('play').click();
                })()""")
                browser.call("Emulation.setVirtualTimePolicy",
                             {"policy": "advance", "budget": 8000})
                browser.wait_for_event("Emulation.virtualTimeBudgetExpired")
                spoken = browser.evaluate("window.spoken")
                steps = int(browser.evaluate("document.getElementById('k').textContent"))
        finally:
            pages.remove()
        self.assertGreaterEqual(steps, 10, "the replay played fast")
        self.assertGreaterEqual(len(spoken), 4, "the live region spoke while playing")
        gaps = [later[0] - earlier[0] for earlier, later in zip(spoken, spoken[1:])]
        self.assertGreaterEqual(min(gaps), SPEAKING_GAP_MS - 1)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    SOLVE, CHROMIUM, NPM_CACHE, AXE_VERSION = sys.argv[1:5]
    DEPTH_PAGE_WRITER = sys.argv[5] if len(sys.argv) > 5 else ""
    skip_without_engine(SOLVE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
