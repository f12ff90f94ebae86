"""The player both replays of the page share, checked alike on the replay of each search (a row
of replay_page_test.py or search_steps_test.py): the address opens step 0 and the end, End and
Home jump, the slider moves, the zoom enlarges the boards, the live region says a step, Space
plays and pauses, and playing advances on the page's own clock (which the browser runs ahead
without waiting) until pause stops it. Each row runs in a Chromium of its own, as the clock is
taken over at its end."""

import json
import time
from typing import NamedTuple

from cdp_pipe import Browser
from page_session import SETTLED

READ_PLAYER = """(() => ({
  k: document.getElementById('k').textContent,
  n: document.getElementById('n').textContent,
  slider: document.getElementById('slider').value,
  hash: location.hash,
  play: document.getElementById('play').textContent,
  live: document.getElementById('live').textContent,
  disabled: ['first', 'back', 'next', 'last'].filter(id => document.getElementById(id).disabled),
}))()"""

PLAY, PAUSE = "播放", "暂停"
FAST_MS = 250


class PlayerRow(NamedTuple):
    name: str
    path: str         # the page's file
    last: int         # its last step
    spoken_step: int  # a step whose words are known
    spoken: str       # what the live region says at that step
    board: str        # a selector of a board the zoom enlarges


def run_clock(browser, milliseconds):
    """Runs the page's clock ahead by the milliseconds, then holds it."""
    browser.call("Emulation.setVirtualTimePolicy", {"policy": "advance", "budget": milliseconds})
    browser.wait_for_event("Emulation.virtualTimeBudgetExpired")


def set_control(browser, control, value, event):
    browser.evaluate(f"""(() => {{
      const control = document.getElementById('{control}');
      control.value = '{value}';
      control.dispatchEvent(new Event('{event}'));
    }})()""")


def settle(test, browser, clocked=False):
    """Waits until the replay shows the step it asked for last (its worker answers later). On a
    page whose clock the test holds, the clock is run on a little while it waits, as the
    answer's task waits for it."""
    deadline = time.monotonic() + 30
    while not browser.evaluate(SETTLED):
        test.assertLess(time.monotonic(), deadline, "the replay did not settle")
        if clocked:
            run_clock(browser, 20)
        else:
            time.sleep(0.02)


def check_player(test, chromium, row):
    url = "file://" + row.path
    with Browser(chromium) as browser:
        def at(address):
            browser.open(url + address)
            settle(test, browser)
            return browser.evaluate(READ_PLAYER)

        def now(clocked=False):
            settle(test, browser, clocked)
            return browser.evaluate(READ_PLAYER)

        with test.subTest(row=row.name, check="step 0 by address"):
            page = at("#step=0")
            test.assertEqual((page["k"], page["n"], page["slider"], page["hash"]),
                             ("0", str(row.last), "0", "#step=0"))
            test.assertEqual(page["disabled"], ["first", "back"])
        with test.subTest(row=row.name, check="end by address"):
            page = at("#step=end")
            test.assertEqual((page["k"], page["slider"], page["hash"]),
                             (str(row.last), str(row.last), "#step=end"))
            test.assertEqual(page["disabled"], ["next", "last"])
        with test.subTest(row=row.name, check="live region at a step"):
            test.assertEqual(at(f"#step={row.spoken_step}")["live"], row.spoken)
        with test.subTest(row=row.name, check="End and Home"):
            browser.press("End", "End", 35)
            test.assertEqual((now()["k"], now()["hash"]), (str(row.last), "#step=end"))
            browser.press("Home", "Home", 36)
            test.assertEqual((now()["k"], now()["hash"]), ("0", "#step=0"))
        with test.subTest(row=row.name, check="slider"):
            set_control(browser, "slider", row.spoken_step, "input")
            page = now()
            test.assertEqual((page["k"], page["slider"], page["hash"]),
                             (str(row.spoken_step), str(row.spoken_step),
                              f"#step={row.spoken_step}"))
            test.assertEqual(page["live"], row.spoken)
        with test.subTest(row=row.name, check="zoom"):
            width = f"document.querySelector({json.dumps(row.board)}).getBoundingClientRect().width"
            before = browser.evaluate(width)
            opened = float(browser.evaluate("document.getElementById('zoom').value"))
            chosen = 4.0 if opened < 4 else 1.0
            set_control(browser, "zoom", f"{chosen:g}", "change")
            test.assertAlmostEqual(browser.evaluate(width) / before, chosen / opened,
                                   delta=0.1 * chosen / opened)
        with test.subTest(row=row.name, check="Space plays and pauses"):
            browser.press("Home", "Home", 36)
            browser.evaluate("document.activeElement.blur()")
            browser.press(" ", "Space", 32)
            test.assertEqual(now()["play"], PAUSE)
            browser.press(" ", "Space", 32)
            test.assertEqual(now()["play"], PLAY)
        with test.subTest(row=row.name, check="play advances, pause stops"):
            at("#step=0")
            browser.evaluate(f"""(() => {{
              document.querySelector('#speeds [data-ms="{FAST_MS}"]').click();
              document.getElementById('play').click();
            }})()""")
            run_clock(browser, 2 * FAST_MS + FAST_MS // 2)
            played = now(clocked=True)
            test.assertEqual(played["play"], PAUSE)
            test.assertGreaterEqual(int(played["k"]), 1)
            browser.evaluate("document.getElementById('play').click()")
            paused = now(clocked=True)
            test.assertEqual(paused["play"], PLAY)
            run_clock(browser, 8 * FAST_MS)
            # The words of the step shown may still be said; the step stays.
            still = now(clocked=True)
            test.assertEqual([still[key] for key in ("k", "slider", "hash", "play")],
                             [paused[key] for key in ("k", "slider", "hash", "play")])
