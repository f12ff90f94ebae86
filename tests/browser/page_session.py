"""A test case with one headless Chromium for its tests and a temporary folder for its pages."""

import shutil
import tempfile
import unittest

from cdp_pipe import Browser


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
        return self.browser.evaluate(self.READ_PAGE)

    def assertPageWasQuiet(self, path):
        """No script error, and nothing fetched but the page's own file and, where the page
        carries any, what it carries inside (the engine's module, a data: address)."""
        errors = [e for e in self.browser.events if e["method"] == "Runtime.exceptionThrown"]
        self.assertEqual(errors, [])
        fetched = {e["params"]["request"]["url"].split("#")[0] for e in self.browser.events
                   if e["method"] == "Network.requestWillBeSent"}
        outside = {url for url in fetched
                   if not (self.CARRIES_DATA and url.startswith("data:"))}
        self.assertLessEqual(outside, {"file://" + path})
