"""The page's main-thread tasks over 50 ms, as the browser's own observer reports them: a
PerformanceObserver for 'longtask' (buffered, so that what ran before it is there too)
installed at the start of every document the browser opens, before any of the page's own
scripts runs."""

RECORDER = """(() => {
  const seen = [];
  const observer = new PerformanceObserver(list => {
    for (const task of list.getEntries()) seen.push([task.startTime, task.duration]);
  });
  observer.observe({type: 'longtask', buffered: true});
  window.ravoLongTasks = () => {
    for (const task of observer.takeRecords()) seen.push([task.startTime, task.duration]);
    return seen;
  };
})();"""

# The long tasks that ended after `since` (a time of performance.now()), as [start, duration],
# in milliseconds: a task that ends is recorded before the next one runs.
SINCE = "window.ravoLongTasks().filter(([start, duration]) => start + duration > %r)"


def install(browser):
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": RECORDER})


def since(browser, when):
    return browser.evaluate(SINCE % when)


def longest_since(browser, when):
    """The longest task that ended after `when`, in milliseconds; 0 where none was over 50 ms."""
    return max([duration for _, duration in since(browser, when)], default=0)
