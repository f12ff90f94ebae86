"""The page's worker (tools/replay/EngineWorker.js), where the searches compared run, seen
through DevTools: the page's session attaches to the workers it makes, each a session of its
own, and hears when one ends."""


def attach(browser):
    """Attaches to the page's workers, those it has and those it makes from now on, each
    running as soon as it is made."""
    browser.call("Target.setAutoAttach", {"autoAttach": True, "waitForDebuggerOnStart": False,
                                          "flatten": True})


def sessions(browser):
    """The sessions of the page's workers attached to and not ended yet, oldest first."""
    browser.evaluate("0")  # the browser's events so far are read as it answers
    attached, ended = [], set()
    for event in browser.events:
        params = event["params"]
        if (event["method"] == "Target.attachedToTarget"
                and params["targetInfo"]["type"] == "worker"
                and params["sessionId"] not in attached):
            attached.append(params["sessionId"])
        elif event["method"] == "Target.detachedFromTarget":
            ended.add(params["sessionId"])
    return [session for session in attached if session not in ended]


def hold(browser, session):
    """The worker stops before the next script it runs, the answer to the page's next call,
    and stays stopped: the call stays on its way."""
    browser.call("Debugger.enable", session=session)
    browser.call("Debugger.pause", session=session)
