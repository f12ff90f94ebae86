"""A test case with one headless Chromium for its tests and a temporary folder for its pages."""

import shutil
import tempfile
import time
import unittest

from cdp_pipe import Browser


# Whether the replay shown has settled: a replay of the searches compared has run its search
# in the page's worker and shows the step it asked for last (its parts no longer busy).
SETTLED = """(() => {
  const place = document.getElementById('replay');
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
