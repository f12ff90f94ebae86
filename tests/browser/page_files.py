"""The replay pages the browser tests open, written by ravo-solve into a folder of the test's own,
and axe-core, the accessibility checker, from the npm registry into a cache folder of the build.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


class PageFolder:
    """A temporary folder of pages written by the ravo-solve at `solve`."""

    def __init__(self, solve):
        self.solve = solve
        self.path = tempfile.mkdtemp(prefix="ravo-page-")

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def page(self, name, start, *options, goal="1 2 3/4 5 6/7 8 0"):
        """The page's file url; outcomes other than Found exit 1 and still write it."""
        path = os.path.join(self.path, f"{name}.html")
        run = subprocess.run([self.solve, "--render", path, *options, "--", start, goal],
                             capture_output=True, text=True, check=False)
        if run.returncode not in (0, 1) or not os.path.exists(path):
            raise AssertionError(f"ravo-solve --render failed ({run.returncode}): {run.stderr}")
        return "file://" + path

    def report(self, start, goal="1 2 3/4 5 6/7 8 0"):
        run = subprocess.run([self.solve, "--json", "--", start, goal],
                             capture_output=True, text=True, check=False)
        return json.loads(run.stdout)


# The exit status of a test skipped, as ctest is told (SKIP_RETURN_CODE).
SKIPPED = 77


def skip_without_engine(solve):
    """Ends the test as skipped in a build without the engine for the page: the pages of the
    searches compared run their search on the engine they carry, and none is written without
    it."""
    if subprocess.run([solve, "--page", os.devnull], capture_output=True,
                      check=False).returncode != 0:
        print("skipped: this build has no engine for the page (em++ not found)")
        sys.exit(SKIPPED)


def axe_script(cache, version):
    """axe.min.js of the pinned version (MPL-2.0), installed into `cache` unless it is there."""
    package = os.path.join(cache, "node_modules", "axe-core")
    try:
        with open(os.path.join(package, "package.json"), encoding="utf-8") as meta:
            installed = json.load(meta).get("version")
    except (OSError, ValueError):
        installed = None
    if installed != version:
        run = subprocess.run(
            ["npm", "install", "--prefix", cache, "--no-save", "--no-audit", "--no-fund",
             "--no-package-lock", f"axe-core@{version}"],
            capture_output=True, text=True, check=False)
        if run.returncode != 0:
            raise AssertionError(f"npm could not install axe-core@{version}: {run.stderr}")
    with open(os.path.join(package, "axe.min.js"), encoding="utf-8") as script:
        return script.read()
