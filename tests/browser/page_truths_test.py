#!/usr/bin/env python3
"""What the replay pages say at the end of a search, board by board and search by search, in a
real headless Chromium: a row for each page with the words it must show and the words it must
not, where a page once said something untrue (the box's words taken for the outcome, a parity
refusal worded as a search that ran, a path that ends on the goal called short of it, a board of
h = 0 called the goal, a path's length without the fewest moves beside it).

Usage: page_truths_test.py PATH-TO-RAVO-SOLVE PATH-TO-CHROMIUM
"""

import os
import subprocess
import sys
import time
import unittest
from dataclasses import dataclass, field

from page_files import skip_without_engine
from page_session import PageSession

SOLVE = ""

# What the page shows, hidden parts left out, once it has stopped changing.
SHOWN = "document.querySelector('main').innerText"


@dataclass
class Row:
    name: str
    start: str
    options: list = field(default_factory=list)  # ravo-solve's, for a written page
    address: str = "#step=end"
    typed: bool = False  # solved in the page from the address, not written by ravo-solve
    must: list = field(default_factory=list)
    must_not: list = field(default_factory=list)


STUCK = "0 1 2/3 4 5/6 7 8"
UNLIKE = "2 1 3/4 5 6/7 8 0"
PARITY_REFUSED = "奇偶性检查拒绝了这一对，什么也没有搜索"
FAR = "8 6 7/2 5 4/3 0 1"

ROWS = [
    Row("described_stuck_is_not_exhaustive", STUCK,
        must=["程序的提示框：已搜索全部可能性 Sorry 本题无解.",
              "没有未访问的子节点可选", "它并没有搜索全部可能性", "最少 22 步"],
        must_not=["结果：已搜索全部可能性"]),
    Row("described_gave_up_on_the_goal", "5 0 1/7 3 2/8 6 4", ["--optimal"],
        must=["贪心路径：101 步", "它最后选中的子节点已是末状态"],
        must_not=["未到达末状态"]),
    Row("described_stops_at_zero_on_blanks", "0 0 0/4 5 6/0 7 8",
        must=["h=0：本程序的搜索就此停止；但这个节点与末状态并不相同", "并不相同"],
        must_not=["初状态就是末状态", "到达末状态", "搜索完成。"]),
    Row("described_start_at_zero_is_no_goal", "0 0 0/4 5 6/7 8 0", address="#step=0",
        must=["初状态与末状态并不相同"], must_not=["初状态就是末状态"]),
    Row("greedy_path_beside_the_fewest", FAR, ["--algorithm", "greedy"],
        must=["步数：47，最少 31 步"]),
    Row("astar_path_is_the_fewest", FAR, ["--algorithm", "astar"],
        must=["步数：31，已是最少步数"]),
    Row("typed_greedy_beside_the_fewest", FAR, typed=True,
        address="#start=8,6,7,2,5,4,3,0,1&algorithm=greedy&step=end",
        must=["步数：47，最少 31 步"]),
] + [
    Row(f"typed_{search}_refuses_unlike_parity_unsearched", UNLIKE, typed=True,
        address=f"#start=2,1,3,4,5,6,7,8,0&algorithm={search}",
        must=[PARITY_REFUSED], must_not=["已搜索全部可能性", "Sorry 本题无解"])
    for search in ("astar", "greedy", "bfs")
]


class PageTruthsTest(PageSession):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.panel = os.path.join(cls.folder, "panel.html")
        subprocess.run([SOLVE, "--page", cls.panel], check=True, timeout=60)

    def written(self, row):
        path = os.path.join(self.folder, row.name + ".html")
        run = subprocess.run([SOLVE, "--render", path, *row.options, "--", row.start,
                              "1 2 3/4 5 6/7 8 0"], capture_output=True, text=True, timeout=120)
        self.assertIn(run.returncode, (0, 1), run.stderr)
        return path

    def settled_text(self, row):
        """The page's text once the engine answered (for a typed board) and it stays put."""
        deadline = time.monotonic() + 30
        shown, before = None, ""
        while True:
            ready = not row.typed or self.browser.evaluate(
                "document.body.hasAttribute('data-engine-ready')")
            shown = self.browser.evaluate(SHOWN)
            if ready and shown == before and all(word in shown for word in row.must):
                return shown
            if time.monotonic() > deadline:
                return shown
            before = shown
            time.sleep(0.1)

    def test_each_page_says_what_is_true(self):
        for row in ROWS:
            with self.subTest(row.name):
                path = self.panel if row.typed else self.written(row)
                self.open(path, row.address)
                shown = self.settled_text(row)
                for word in row.must:
                    self.assertIn(word, shown)
                for word in row.must_not:
                    self.assertNotIn(word, shown)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, PageSession.CHROMIUM = sys.argv[1], sys.argv[2]
    skip_without_engine(SOLVE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
