"""A test case with one headless Chromium for its tests and a temporary folder for its pages;
and one on the page of the input panel, cut off from the network, that types boards in."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

import cdp_pipe
from cdp_pipe import Browser


# Whether the replay shown has settled: drawn (its place no longer busy), and for a replay of
# the searches compared, its search run in the page's worker and the step it asked for last
# shown (its parts no longer busy).
SETTLED = """(() => {
  const place = document.getElementById('replay');
  if (place && place.hasAttribute('aria-busy')) return false;
  if (!place || place.hidden || place.getAttribute('data-replay') !== 'steps') return true;
  const progress = place.querySelector('#progress');
  const parts = place.querySelector('#parts');
  return progress.hidden && !parts.hidden && !parts.hasAttribute('aria-busy');
})()"""


class PageSession(unittest.TestCase):
    CHROMIUM = ""     # the browser to start, set before the tests run
    READ_PAGE = "0"   # the expression open() evaluates on the page
    CARRIES_DATA = True  # the page may load what it carries inside (a data: address)

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="ravo-page-")
        cls.browser = Browser(cls.CHROMIUM)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def open(self, path, address=""):
        self.browser.open("file://" + path + address)
        self.settle()
        return self.browser.evaluate(self.READ_PAGE)

    def settle(self, seconds=30):
        """Waits until the replay shown has settled after what was done to the page."""
        deadline = time.monotonic() + seconds
        # A change of the address sets its work off a task later.
        self.browser.call("Runtime.evaluate", {
            "expression": "new Promise(r => setTimeout(r, 20))", "awaitPromise": True})
        while not self.browser.evaluate(SETTLED):
            self.assertLess(time.monotonic(), deadline, "the replay did not settle")
            time.sleep(0.02)

    def read(self):
        """What READ_PAGE reads, once the replay shown has settled."""
        self.settle()
        return self.browser.evaluate(self.READ_PAGE)

    def assertPageWasQuiet(self, path):
        """No script error, and nothing fetched but the page's own file and, where the page
        carries any, what it carries inside (the engine's module, a data: address, the blob:
        its worker is made from)."""
        errors = [e for e in self.browser.events if e["method"] == "Runtime.exceptionThrown"]
        self.assertEqual(errors, [])
        fetched = {e["params"]["request"]["url"].split("#")[0] for e in self.browser.events
                   if e["method"] == "Network.requestWillBeSent"}
        # The page's worker is made from a blob: of the page's own making, a text it carries.
        outside = {url for url in fetched
                   if not (self.CARRIES_DATA and url.startswith(("data:", "blob:")))}
        self.assertLessEqual(outside, {"file://" + path})


class PanelSession(PageSession):
    """A PageSession with the page `ravo-solve --page` writes (self.page), every host name
    unresolved and the requests recorded, that types boards into the panel and solves them."""
    SOLVE = ""  # the ravo-solve to write the page with, set before the tests run

    @classmethod
    def setUpClass(cls):
        cdp_pipe.FLAGS = cdp_pipe.FLAGS + ["--host-resolver-rules=MAP * ~NOTFOUND"]
        super().setUpClass()
        cls.browser.call("Network.enable")
        cls.page = os.path.join(cls.folder, "panel.html")
        subprocess.run([cls.SOLVE, "--page", cls.page], check=True, timeout=60)

    def open_ready(self, path, address=""):
        """Opens the page and waits until its engine has started and its replay settled."""
        self.open(path, address)
        deadline = time.monotonic() + 30
        while not self.browser.evaluate("document.body.hasAttribute('data-engine-ready')"):
            self.assertLess(time.monotonic(), deadline, "the engine did not start")
            time.sleep(0.05)
        self.settle()

    def type_boards(self, start, goal, algorithm, heuristic, weight=None):
        """Types the boards and the choices into the panel and presses its solve button."""
        self.browser.evaluate("""(() => {
          const values = %s;
          for (const board of ['start', 'goal'])
            values[board].forEach((v, i) =>
              document.getElementById(board + '-' + i).value = v);
          document.getElementById('algorithm').value = %s;
          document.getElementById('algorithm').dispatchEvent(new Event('change'));
          document.getElementById('heuristic').value = %s;
          const weight = %s;
          if (weight !== null) document.getElementById('weight').value = weight;
          document.getElementById('solve').click();
        })()""" % (json.dumps({"start": [str(v) for v in start],
                               "goal": [str(v) for v in goal]}),
                   json.dumps(algorithm), json.dumps(heuristic), json.dumps(weight)))
