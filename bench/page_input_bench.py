#!/usr/bin/env python3
"""The replay pages in headless Chromium, median of repeated runs.

- The sizes of the `--page` page and of two written pages (`--render`), each carrying the
  engine and its search, not its steps.
- Opening the `--page` page until its engine has started.
- The program's own search typed in the panel: the click on 求解 to its replay drawn (in the
  task after the click's), every
  node, at its first step (all on the page's main thread).
- A search compared typed in the panel: the click on 求解 to the step the replay opens at
  (step 0) shown, the replay settled (tests/browser/page_session.py) and the step line saying
  so. The search runs in the page's worker, then step 0 is asked for there.
- A step far into a breadth-first replay (the slider moved near its end, then to its middle,
  where the open list shows its first part): the worker runs the search again to that step.
- A random start drawn in the panel, on the page's main thread.
- The search alone in the page's worker (the call's round trip) and on the page's own engine.
- The JS heap of the page and of its worker after the runs (DevTools' Runtime.getHeapUsage;
  the engine's WebAssembly memory is not part of it).

Each timed row also gives the longest main-thread task (over 50 ms, as the browser's
'longtask' observer reports them) during its runs; "-" where none was that long.

Usage: python3 bench/page_input_bench.py build/tools/ravo-solve $(command -v chromium)
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "browser"))
import long_tasks  # noqa: E402
import page_worker  # noqa: E402
from cdp_pipe import Browser  # noqa: E402
from page_session import SETTLED  # noqa: E402

RUNS = 9
GOAL = [1, 2, 3, 4, 5, 6, 7, 8, 0]
NEAR = [5, 0, 1, 7, 3, 2, 8, 6, 4]   # 20 moves from the goal
FAR = [8, 6, 7, 2, 5, 4, 3, 0, 1]    # 31 moves, the most there are
# name, start, search, estimate: the searches compared, typed in the panel
CASES = [
    ("breadth-first, 20 moves", NEAR, "bfs", "manhattan"),
    ("A*, Manhattan, 31 moves", FAR, "astar", "manhattan"),
    ("A*, misplaced, 31 moves", FAR, "astar", "misplaced"),
    ("breadth-first, 31 moves", FAR, "bfs", "manhattan"),
]
# Written pages: name, ravo-solve's options for the farthest board
WRITTEN = [
    ("written page: A*, misplaced, 31 moves", ["--algorithm", "astar", "--heuristic",
                                               "misplaced"]),
    ("written page: breadth-first, 31 moves", ["--algorithm", "bfs"]),
]

TYPE = """(() => {
  const start = %s, goal = %s;
  start.forEach((v, i) => document.getElementById('start-' + i).value = v);
  goal.forEach((v, i) => document.getElementById('goal-' + i).value = v);
  const algorithm = document.getElementById('algorithm');
  algorithm.value = %s;
  algorithm.dispatchEvent(new Event('change'));
  document.getElementById('heuristic').value = %s;
})()"""

# The program's own search: drawn in the task after the click's, its place busy until then.
DESCRIBED = """new Promise(done => {
  const since = performance.now();
  document.getElementById('solve').click();
  const drawn = () => {
    if (document.getElementById('replay').hasAttribute('aria-busy')) {
      setTimeout(drawn, 0);
      return;
    }
    document.body.offsetHeight;
    done([performance.now() - since, since, document.getElementById('input-error').textContent,
          document.querySelectorAll('#drawing [role=listitem]').length + ' nodes']);
  };
  setTimeout(drawn, 0);
})"""

# Does `act`, then waits until the replay has settled at step `k` ('0' for the click's), laid
# out again: [ms, when it began, the refusal said, the act's own task in ms, the last step].
SETTLES = """new Promise(done => {
  const k = %s;
  const settled = () => %s &&
    document.getElementById('k').textContent === k && !document.getElementById('parts').hidden;
  const since = performance.now();
  let own = 0;
  const answer = () => [performance.now() - since, since,
                        document.getElementById('input-error').textContent, own,
                        document.getElementById('n').textContent];
  const watch = new MutationObserver(() => {
    if (!settled()) return;
    document.body.offsetHeight;
    watch.disconnect();
    done(answer());
  });
  watch.observe(document.body, {subtree: true, childList: true, attributes: true,
                                characterData: true});
  (%s)();
  own = performance.now() - since;
  if (document.getElementById('input-error').textContent) {
    watch.disconnect();
    done(answer());
  }
})"""

CLICK_SOLVE = "() => document.getElementById('solve').click()"
SLIDE_TO = """() => {
  const slider = document.getElementById('slider');
  slider.value = '%d';
  slider.dispatchEvent(new Event('input', {bubbles: true}));
}"""

RANDOM_START = """(() => {
  document.getElementById('random-moves').value = '%d';
  const since = performance.now();
  document.getElementById('random-start').click();
  return [performance.now() - since, since, document.getElementById('input-error').textContent];
})()"""

# The search alone: in the page's worker, the call's round trip; on the page's own engine.
IN_WORKER = """(() => {
  const since = performance.now();
  return window.ravoEngineWorker.call('stepsRun', %s)
    .then(JSON.parse)
    .then(run => [performance.now() - since, since, run.refused || '', run.last]);
})()"""
ON_PAGE = """(window.benchEngine = window.benchEngine || window.RavoEngine()).then(engine => {
  const since = performance.now();
  const run = JSON.parse(engine.stepsRun.apply(null, %s));
  return [performance.now() - since, since, run.refused || '', run.last];
})"""


def row(name, value, unit="", longest=None, note=""):
    task = "" if longest is None else (f"{longest:.0f}" if longest else "-")
    print(f"{name:<48}{value:>10} {unit:<6}{task:>9}  {note}")


def awaited(browser, expression):
    result = browser.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                               "returnByValue": True})
    if "exceptionDetails" in result:
        raise SystemExit(f"{expression}: {result['exceptionDetails']}")
    return result["result"]["value"]


def timed(browser, name, expression):
    """Runs the expression RUNS times; its median time, the longest task during the runs and
    what the last run said besides. The expression gives [ms, when it began, a refusal, ...]."""
    times, longest, last = [], 0, None
    for _ in range(RUNS):
        took, since, refusal, *rest = awaited(browser, expression)
        if refusal:
            raise SystemExit(f"{name}: refused: {refusal}")
        times.append(took)
        longest = max(longest, long_tasks.longest_since(browser, since))
        last = rest
    return statistics.median(times), longest, last


def settles(browser, k, act):
    return SETTLES % (json.dumps(str(k)), SETTLED, act)


def open_page(browser, page):
    browser.open("file://" + page)
    while not browser.evaluate("document.body.hasAttribute('data-engine-ready')"):
        time.sleep(0.002)


def sizes(solve, folder):
    page = os.path.join(folder, "panel.html")
    subprocess.run([solve, "--page", page], check=True)
    row("page size: --page (engine embedded)", os.path.getsize(page), "bytes")
    for name, options in WRITTEN:
        path = os.path.join(folder, "written.html")
        subprocess.run([solve, *options, "--render", path, "--", "8 6 7/2 5 4/3 0 1"],
                       check=True, capture_output=True)
        row(name, os.path.getsize(path), "bytes")
    return page


def start_up(browser, page):
    starts, longest = [], 0
    for _ in range(RUNS):
        since = time.monotonic()
        open_page(browser, page)
        starts.append((time.monotonic() - since) * 1000)
        longest = max(longest, long_tasks.longest_since(browser, 0))
    row("open and start the engine", f"{statistics.median(starts):.1f}", "ms", longest)


def first_steps(browser):
    browser.evaluate(TYPE % (NEAR, GOAL, '"described"', '"manhattan"'))
    took, longest, (drawn,) = timed(browser, "described", DESCRIBED)
    row("the described search: click to drawn", f"{took:.1f}", "ms", longest, drawn)
    for name, start, algorithm, estimate in CASES:
        browser.evaluate(TYPE % (start, GOAL, json.dumps(algorithm), json.dumps(estimate)))
        took, longest, (own, last) = timed(browser, name, settles(browser, 0, CLICK_SOLVE))
        row(f"click to step 0: {name}", f"{took:.1f}", "ms", longest,
            f"{last} steps; the click's own task {own:.1f} ms")


def far_steps(browser):
    """Breadth-first on the farthest board, as first_steps left it shown."""
    last = int(browser.evaluate("document.getElementById('n').textContent"))
    for name, step in (("near the end", last - 2), ("in the middle", last // 2)):
        times, longest = [], 0
        for run in range(RUNS):
            awaited(browser, settles(browser, 0, SLIDE_TO % 0))
            took, since, *_ = awaited(browser, settles(browser, step - run, SLIDE_TO %
                                                            (step - run)))
            times.append(took)
            longest = max(longest, long_tasks.longest_since(browser, since))
        shown = browser.evaluate("document.querySelectorAll('#open-list li').length")
        row(f"breadth-first, 31 moves: a step {name}", f"{statistics.median(times):.1f}", "ms",
            longest, f"steps {step - RUNS + 1} to {step}, {shown} open boards shown")


def random_starts(browser):
    for moves in (1, 31):
        took, longest, _ = timed(browser, f"random start {moves}", RANDOM_START % moves)
        row(f"random start, {moves} moves from the goal", f"{took:.1f}", "ms", longest)


def searches_alone(browser):
    far = json.dumps([FAR, GOAL, "bfs", "", ""])
    took, longest, (last,) = timed(browser, "in the worker", IN_WORKER % far)
    row("breadth-first, 31 moves, in the worker", f"{took:.1f}", "ms", longest,
        f"the call's round trip; {last} steps")
    took, longest, (last,) = timed(browser, "on the page", ON_PAGE % far)
    row("breadth-first, 31 moves, on the page", f"{took:.1f}", "ms", longest,
        "the page's own engine, for comparison")


def heap(browser, name, session):
    used = browser.call("Runtime.getHeapUsage", session=session)
    row(f"JS heap of the {name} after the runs", f"{used['usedSize'] / 1e6:.1f}", "MB", None,
        f"of {used['totalSize'] / 1e6:.1f} MB")


def heaps(browser):
    heap(browser, "page", True)
    page_worker.attach(browser)
    workers = page_worker.sessions(browser)
    if workers:
        heap(browser, "worker", workers[-1])
    else:
        row("JS heap of the worker", "-", "", None, "no worker found")


def main():
    solve, chromium = sys.argv[1:3]
    folder = tempfile.mkdtemp(prefix="ravo-page-bench-")
    print(f"{'':<48}{'median':>10} {'':<6}{'longest':>9}")
    print(f"{'':<48}{'':>10} {'':<6}{'task ms':>9}")
    browser = Browser(chromium)
    try:
        page = sizes(solve, folder)
        long_tasks.install(browser)
        start_up(browser, page)
        first_steps(browser)
        far_steps(browser)
        random_starts(browser)
        heaps(browser)
        searches_alone(browser)
    finally:
        browser.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
