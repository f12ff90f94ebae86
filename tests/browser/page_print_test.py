#!/usr/bin/env python3
"""The replay page of the largest tree (286 nodes) printed by Chromium (print to PDF) and read
back with poppler's pdfinfo and pdftotext: no page is blank, nothing is drawn past a page's
edge, every board shown is printed once with its nine cells and its h on one page, and the
first page holds the step's words and the legend.

Usage: page_print_test.py RAVO-SOLVE CHROMIUM
"""

import base64
import collections
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from cdp_pipe import Browser
from page_files import PageFolder

SOLVE = ""
CHROMIUM = ""
LARGEST = "5 0 1/7 3 2/8 6 4"
BOARD_PITCH = 70  # between boards in a row, in the drawing's pixels
XHTML = "{http://www.w3.org/1999/xhtml}"


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def page_text(path, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout


def words_by_page(path):
    """Each page's size and its words, each with its box in points."""
    xhtml = subprocess.run(["pdftotext", "-bbox", path, "-"],
                           capture_output=True, text=True, check=True).stdout
    pages = []
    for page in ElementTree.fromstring(xhtml).iter(XHTML + "page"):
        words = [{"text": w.text or "", **{k: float(w.get(k)) for k in
                                          ("xMin", "yMin", "xMax", "yMax")}}
                 for w in page.iter(XHTML + "word")]
        pages.append((float(page.get("width")), float(page.get("height")), words))
    return pages


def notes_on(words):
    """The h notes below the boards, in the page's smallest type; a sentence says "h=5" too."""
    notes = [w for w in words if re.fullmatch(r"h=(\d+|∞)", w["text"])]
    smallest = min((w["yMax"] - w["yMin"] for w in notes), default=0)
    return [w for w in notes if w["yMax"] - w["yMin"] < 1.3 * smallest]


def row_scale(words):
    """Points a pixel of the drawing, from two boards side by side; None without such a pair.
    Chromium prints a pixel as 0.75 points, less where a row is shrunk to the paper, and every
    row is the drawing's width: one scale serves every page."""
    notes = notes_on(words)
    same_row = [b["xMin"] - a["xMin"] for a in notes for b in notes
                if abs(a["yMin"] - b["yMin"]) < 1 and b["xMin"] > a["xMin"]]
    return min(same_row) / BOARD_PITCH if same_row else None


def boards_on(words, scale):
    """The boards of one page as (h, cells read row by row): each h note with the digits above
    it, within the width and height of a board."""
    notes = notes_on(words)
    boards = []
    for note in notes:
        cells = [w for w in words if w["text"].lstrip("-").isdigit()
                 and note["xMin"] - 2 * scale <= w["xMin"] < note["xMin"] + 60 * scale
                 and note["yMin"] - 66 * scale <= w["yMin"] < note["yMin"]]
        cells.sort(key=lambda w: (round(w["yMin"]), w["xMin"]))
        boards.append((note["text"], tuple(w["text"] for w in cells)))
    return boards


def shown_boards(browser):
    return browser.evaluate("""Array.from(document.querySelectorAll('#drawing [role=listitem]'))
      .filter(g => g.getAttribute('display') !== 'none')
      .map(g => [g.querySelector('text.h').textContent,
                 Array.from(g.querySelectorAll('text:not(.h)'), t => t.textContent)])""")


class PrintTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = PageFolder(SOLVE)
        cls.url = cls.pages.page("largest", LARGEST)
        cls.browser = Browser(CHROMIUM)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.pages.remove()

    def print_at(self, step):
        self.browser.open(self.url + "#step=" + step)
        firsts = self.browser.evaluate("""[document.getElementById('sentence').textContent,
            Array.from(document.querySelectorAll('.legend > span'), s => s.textContent)]""")
        pdf = self.browser.call("Page.printToPDF", {"printBackground": True})
        path = os.path.join(self.pages.path, f"printed-{step}.pdf")
        with open(path, "wb") as out:
            out.write(base64.b64decode(pdf["data"]))
        return path, firsts

    def test_every_board_is_printed_whole_on_pages_without_a_blank_one(self):
        for step in ("40", "end"):
            with self.subTest(step=step):
                path, _ = self.print_at(step)
                expected = [(h, tuple(cells)) for h, cells in shown_boards(self.browser)]
                count = pdf_pages(path)
                for page in range(1, count + 1):
                    self.assertNotEqual(page_text(path, page).strip(), "", f"page {page}")
                printed = []
                pages = words_by_page(path)
                scales = [row_scale(words) for _, _, words in pages]
                known = min((found for found in scales if found), default=0.75)
                for number, (width, height, words) in enumerate(pages, 1):
                    outside = [w["text"] for w in words if w["xMin"] < 0 or w["yMin"] < 0
                               or w["xMax"] > width or w["yMax"] > height]
                    self.assertEqual(outside, [], f"page {number}")
                    printed.extend(boards_on(words, scales[number - 1] or known))
                self.assertEqual(collections.Counter(printed), collections.Counter(expected))

    def test_first_page_holds_the_steps_words_and_the_legend(self):
        path, (words, legend) = self.print_at("40")
        first = re.sub(r"\s+", "", page_text(path, 1))
        for entry in legend:
            self.assertIn(re.sub(r"\s+", "", entry), first)
        self.assertIn(re.sub(r"\s+", "", words), first)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SOLVE, CHROMIUM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
