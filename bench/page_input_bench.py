#!/usr/bin/env python3
"""The page ravo-solve --page writes, in headless Chromium: its size with the engine inside, the
time until the engine has started, and the time to solve a typed board and draw it (the click
on 求解 to the page laid out again: for a search compared, its replay at the first step; for
the program's own search, the replay's drawing of every node, at its first step), median of
repeated runs per search.

Usage: python3 bench/page_input_bench.py build/tools/ravo-solve $(command -v chromium)
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
from cdp_pipe import Browser  # noqa: E402

RUNS = 9
GOAL = [1, 2, 3, 4, 5, 6, 7, 8, 0]
# name, start, search, estimate
CASES = [
    ("the described search, 286 nodes", [5, 0, 1, 7, 3, 2, 8, 6, 4], "described", "manhattan"),
    ("greedy, Manhattan, 20 moves", [5, 0, 1, 7, 3, 2, 8, 6, 4], "greedy", "manhattan"),
    ("A*, Manhattan, 20 moves", [5, 0, 1, 7, 3, 2, 8, 6, 4], "astar", "manhattan"),
    ("A*, Manhattan, 31 moves (farthest)", [8, 6, 7, 2, 5, 4, 3, 0, 1], "astar", "manhattan"),
    ("breadth-first, 20 moves", [5, 0, 1, 7, 3, 2, 8, 6, 4], "bfs", "manhattan"),
]

SOLVE = """(() => {
  const start = %s, goal = %s;
  start.forEach((v, i) => document.getElementById('start-' + i).value = v);
  goal.forEach((v, i) => document.getElementById('goal-' + i).value = v);
  document.getElementById('algorithm').value = '%s';
  document.getElementById('heuristic').value = '%s';
  const since = performance.now();
  document.getElementById('solve').click();
  document.body.offsetHeight;
  const shown = document.getElementById('replay').getAttribute('data-replay') === 'steps'
    ? Number(document.getElementById('n').textContent) + ' steps'
    : document.querySelectorAll('#drawing [role=listitem]').length + ' nodes';
  return [performance.now() - since, shown, document.getElementById('input-error').textContent];
})()"""


RANDOM_START = """(() => {
  document.getElementById('random-moves').value = '%d';
  const since = performance.now();
  document.getElementById('random-start').click();
  return [performance.now() - since, document.getElementById('input-error').textContent];
})()"""


def report(name, value, unit):
    print(f"{name:<46}{value:>12} {unit}")


def main():
    solve, chromium = sys.argv[1:3]
    folder = tempfile.mkdtemp(prefix="ravo-page-bench-")
    page = os.path.join(folder, "panel.html")
    subprocess.run([solve, "--page", page], check=True)
    report("page size (engine embedded)", os.path.getsize(page), "bytes")
    browser = Browser(chromium)
    try:
        starts = []
        for _ in range(RUNS):
            since = time.monotonic()
            browser.open("file://" + page)
            while not browser.evaluate("document.body.hasAttribute('data-engine-ready')"):
                time.sleep(0.002)
            starts.append((time.monotonic() - since) * 1000)
        report("open and start the engine (median)", f"{statistics.median(starts):.1f}", "ms")
        for name, start, algorithm, estimate in CASES:
            times = []
            steps = 0
            for _ in range(RUNS):
                took, steps, error = browser.evaluate(SOLVE % (start, GOAL, algorithm, estimate))
                if error:
                    raise SystemExit(f"{name}: refused: {error}")
                times.append(took)
            report(f"solve and draw: {name}", f"{statistics.median(times):.1f}", f"ms ({steps})")
        for moves in (1, 31):
            times = []
            for _ in range(RUNS):
                took, error = browser.evaluate(RANDOM_START % moves)
                if error:
                    raise SystemExit(f"random start {moves}: refused: {error}")
                times.append(took)
            report(f"random start, {moves} moves from the goal", f"{statistics.median(times):.1f}",
                   "ms")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
