#!/usr/bin/env python3
"""The page's main thread while a search compared runs, in a real headless Chromium.

A breadth-first search from the farthest board, typed in the panel of the page `ravo-solve
--page` writes and solved with a click on 求解, runs in the page's worker: from the click on,
through its replay played a few steps, the slider moved to the end and back and the open list
shown a part more, no main-thread task is over 100 ms, as the browser's own 'longtask' observer
(installed before the page's scripts, buffered) reports them; what ran before the click, the
page's load, is left out. The worker is really where the search runs: held there (stopped in
DevTools' debugger), the search leaves the page free, its progress line counting on and its
cancel button working; a cancel ends that worker, the page says so, and the next search is
solved by a new one.

Usage: page_long_task_test.py RAVO-SOLVE CHROMIUM
Exits 77 (skipped) when the build has no engine for the page.
"""

import json
import os
import subprocess
import sys
import time
import unittest

import long_tasks
import page_worker
from page_session import PageSession

SOLVE = ""
SKIPPED = 77
# A main-thread task over this blocks the page (in milliseconds).
BLOCKED = 100
FARTHEST = "8 6 7/2 5 4/3 0 1"
GOAL = "1 2 3/4 5 6/7 8 0"
# The steps of breadth-first search from the farthest board: every board of its class taken
# off, the goal last, and the start put on the open list before them.
FARTHEST_STEPS = 181440
CANCELLED = "搜索已取消。"

TYPE = """(() => {
  const boards = %s;
  for (const board of ['start', 'goal'])
    boards[board].forEach((v, i) => document.getElementById(board + '-' + i).value = v);
  const algorithm = document.getElementById('algorithm');
  algorithm.value = 'bfs';
  algorithm.dispatchEvent(new Event('change'));
})()"""

CENTRE = """(() => {
  const element = document.getElementById(%s);
  element.scrollIntoView({block: 'center'});
  const box = element.getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2];
})()"""

SLIDE = """(() => {
  const slider = document.getElementById('slider');
  slider.value = String(%s);
  slider.dispatchEvent(new Event('input', {bubbles: true}));
})()"""

SHOWN = """(() => ({
  step: document.getElementById('step').textContent,
  k: Number(document.getElementById('k').textContent),
  last: Number(document.getElementById('n').textContent),
  openShown: document.querySelectorAll('#open-list li').length,
  progress: !document.getElementById('progress').hidden,
  cancel: !document.getElementById('cancel').hidden,
  line: document.getElementById('progress-line').textContent,
  parts: !document.getElementById('parts').hidden
}))()"""


def values(board):
    return [str(v) for v in board.replace("/", " ").split()]


class PageLongTaskTest(PageSession):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page = os.path.join(cls.folder, "panel.html")
        subprocess.run([SOLVE, "--page", cls.page], check=True, timeout=60)
        long_tasks.install(cls.browser)

    def setUp(self):
        self.open(self.page)
        deadline = time.monotonic() + 30
        while not self.browser.evaluate("document.body.hasAttribute('data-engine-ready')"):
            self.assertLess(time.monotonic(), deadline, "the engine did not start")
            time.sleep(0.05)
        self.settle()
        self.browser.evaluate(TYPE % json.dumps({"start": values(FARTHEST),
                                                 "goal": values(GOAL)}))

    def click(self, element_id):
        """A click of the mouse on the element, as a reader makes it."""
        x, y = self.browser.evaluate(CENTRE % json.dumps(element_id))
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def shown(self):
        return self.browser.evaluate(SHOWN)

    def solve(self):
        """Clicks 求解; the time of the click, by the page's clock."""
        clicked = self.browser.evaluate("performance.now()")
        self.click("solve")
        return clicked

    def assertSolvedAtTheStart(self):
        self.settle()
        shown = self.shown()
        self.assertTrue(shown["step"].startswith("第 0 步"), shown["step"])
        self.assertEqual(shown["last"], FARTHEST_STEPS)

    def assertNeverBlocked(self, since):
        blocking = [task for task in long_tasks.since(self.browser, since)
                    if task[1] > BLOCKED]
        self.assertEqual(blocking, [], "main-thread tasks over %d ms: [start, ms]" % BLOCKED)

    def test_the_observer_reports_a_blocked_main_thread(self):
        since = self.browser.evaluate("performance.now()")
        self.browser.call("Runtime.evaluate", {"awaitPromise": True, "expression": """
          new Promise(done => setTimeout(() => {
            const from = performance.now();
            while (performance.now() - from < %d);
            done();
          }))""" % (BLOCKED + 50)})
        self.assertGreater(long_tasks.longest_since(self.browser, since), BLOCKED)

    # name, what is done, the step then shown (from the last step), at least how many
    # boards of the open list are shown
    PLAYED = [
        ("NextStepThrice", lambda test: [test.click("next") for _ in range(3)],
         lambda last: 3, 1),
        ("SliderToTheEnd", lambda test: test.browser.evaluate(SLIDE % "slider.max"),
         lambda last: last, 0),
        ("SliderBackToTheStart", lambda test: test.browser.evaluate(SLIDE % 0),
         lambda last: 0, 1),
        ("SliderToTheMiddle", lambda test: test.browser.evaluate(SLIDE % "slider.max / 2"),
         lambda last: last // 2, 100),
        ("MoreOfTheOpenList", lambda test: test.click("more-front"), lambda last: last // 2, 200),
        ("EndKey", lambda test: test.browser.press("End", "End", 35), lambda last: last, 0),
        ("HomeKey", lambda test: test.browser.press("Home", "Home", 36), lambda last: 0, 1),
    ]

    def test_the_main_thread_is_never_blocked_while_breadth_first_runs_and_replays(self):
        since = self.solve()
        self.assertSolvedAtTheStart()
        self.assertNeverBlocked(since)
        for name, act, step, open_shown in self.PLAYED:
            with self.subTest(name):
                act(self)
                self.settle()
                # More of the open list comes from the worker after the step has settled.
                deadline = time.monotonic() + 30
                while self.shown()["openShown"] < open_shown:
                    self.assertLess(time.monotonic(), deadline, "the open list did not come")
                    time.sleep(0.02)
                shown = self.shown()
                self.assertEqual(shown["k"], step(shown["last"]))
                self.assertGreaterEqual(shown["openShown"], open_shown)
                self.assertNeverBlocked(since)

    def hold_the_worker(self):
        """A search solved, so that the page has its worker, then that worker held: the next
        call the page makes stays on its way. The worker's session."""
        self.solve()
        self.assertSolvedAtTheStart()
        page_worker.attach(self.browser)
        workers = page_worker.sessions(self.browser)
        self.assertEqual(len(workers), 1, "the page runs its searches in one worker")
        page_worker.hold(self.browser, workers[0])
        return workers[0]

    def assertCountsOn(self):
        """The progress line, with its cancel button, counts the seconds on while the search
        is held in the worker: the page's main thread is free."""
        first = self.shown()
        self.assertTrue(first["progress"] and first["cancel"], first)
        self.assertFalse(first["parts"], "no step is shown before the search has run")
        deadline = time.monotonic() + 10
        while self.shown()["line"] == first["line"]:
            self.assertLess(time.monotonic(), deadline, "the progress line stands still")
            time.sleep(0.05)

    # name, how the search on its way is cancelled
    CANCELS = [
        ("TheCancelButton", lambda test: test.click("cancel")),
        ("TheWorkersCancel", lambda test: test.browser.evaluate(
            "window.ravoEngineWorker.cancel()")),
    ]

    def test_a_search_held_in_the_worker_is_cancelled_and_the_next_one_solved(self):
        for name, cancel in self.CANCELS:
            with self.subTest(name):
                self.setUp()
                since = self.browser.evaluate("performance.now()")
                held = self.hold_the_worker()
                self.solve()
                self.assertCountsOn()
                cancel(self)
                shown = self.shown()
                self.assertEqual(shown["line"], CANCELLED)
                self.assertTrue(shown["progress"])
                self.assertFalse(shown["cancel"], "nothing is left to cancel")
                self.assertFalse(shown["parts"])
                deadline = time.monotonic() + 10
                while held in page_worker.sessions(self.browser):
                    self.assertLess(time.monotonic(), deadline, "the held worker still runs")
                    time.sleep(0.05)
                self.solve()
                self.assertSolvedAtTheStart()
                workers = page_worker.sessions(self.browser)
                self.assertEqual(len(workers), 1, "a new worker solved the next search")
                self.assertNotEqual(workers[0], held)
                self.assertNeverBlocked(since)
        self.assertPageWasQuiet(self.page)


if __name__ == "__main__":
    SOLVE, PageSession.CHROMIUM = sys.argv[1:3]
    if subprocess.run([SOLVE, "--page", os.devnull], capture_output=True,
                      check=False).returncode != 0:
        print("skipped: this build has no engine for the page (em++ not found)")
        sys.exit(SKIPPED)
    unittest.main(argv=sys.argv[:1], verbosity=2)
