#!/usr/bin/env python3
"""Checks that includes point one way, between the source folders and inside them.

Every source folder has a rule: the folders its quoted includes may name, and for some the
system headers it may not include. The tests of the framework and of the engine have rules of
their own, so that they keep as free of the program as what they test. framework/ is split into rooms, each of which may use only
itself and the rooms below it; nothing in framework/ names anything of the program. A quoted
include names its folder ("framework/wnd/Wnd.h") and never climbs out with "..".

Inside the checked folders no two files depend on each other round a circle: a file and its
header count as one unit, and a unit depends on every header it includes.

Usage: check_includes.py [ROOT]    (ROOT defaults to the project folder)
       check_includes.py --self-test
Exit status 0 when every include is allowed and there is no circle, 1 with one line per
problem.
"""

import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^Qt?[A-Z]")

# The framework's rooms, lowest first: a room may include itself and the rooms before it.
ROOMS = ["base", "msg", "access", "wnd", "dlg", "docview", "app"]
# dlg and docview stand side by side: neither uses the other.
ROOM_EXCEPTIONS = {"docview": {"dlg"}, "app": {"dlg"}}
# ravo-solve's rooms under tools/.
TOOL_ROOMS = ["cli", "render", "replay", "analysis"]
# The engine's rooms under search/, each with the rooms it may use besides itself: the board
# is the ground, the estimates stand on it, the searches on both; the program's own search
# uses the board alone.
SEARCH_ROOMS = {
    "board": (),
    "estimates": ("board",),
    "searches": ("board", "estimates"),
    "described": ("board",),
}


def room_rules():
    rules = {}
    for i, room in enumerate(ROOMS):
        below = [r for r in ROOMS[: i + 1] if r not in ROOM_EXCEPTIONS.get(room, set())]
        rules[f"framework/{room}"] = (tuple(f"framework/{r}/" for r in below), None)
    return rules


# folder -> (allowed quoted prefixes, forbidden angle-bracket pattern or None)
RULES = {
    **room_rules(),
    "res": (("res/", "framework/base/"), None),
    **{f"search/{room}": (tuple(f"search/{r}/" for r in (room,) + below), QT)
       for room, below in SEARCH_ROOMS.items()},
    "draw": (("draw/", "search/", "framework/", "res/"), None),
    "dialogs": (("dialogs/", "search/", "framework/", "res/"), None),
    "app": (("app/", "draw/", "dialogs/", "search/", "framework/", "res/"), None),
    # ravo-solve's rooms: cli -> render, analysis; render -> replay. analysis is plain C++ on
    # the engine. The comparison's rows are the page's too: cli reads them where the page does.
    "tools/cli": (("tools/cli/", "tools/render/", "tools/analysis/", "draw/", "search/",
                   "framework/", "res/", "tools/replay/CompareData.h"), None),
    "tools/render": (("tools/render/", "tools/replay/", "draw/", "search/", "framework/",
                      "res/"), None),
    "tools/replay": (("tools/replay/", "draw/", "search/", "framework/", "res/"), None),
    "tools/analysis": (("tools/analysis/", "search/"), QT),
    # The engine built to WebAssembly: the engine and the few Qt-free files of the tools and
    # the framework that the page shares with ravo-solve and the advanced dialog.
    "web": (("web/", "search/", "tools/cli/ResultWriter.h", "tools/cli/SearchJson.h",
             "tools/replay/SearchSteps.h",
             "tools/replay/StepsSession.h", "tools/replay/StepsPageJson.h",
             "tools/replay/DescentData.h", "tools/replay/CompareData.h",
             "tools/replay/ComparePageJson.h", "framework/base/JsonText.h", "draw/HeightNotes.h",
             "draw/ViewMode.h", "framework/dlg/IntegerText.h"), QT),
    "bench": (("bench/", "app/", "draw/", "dialogs/", "search/", "framework/", "res/", "tools/"),
              None),
    "fuzz": (("fuzz/", "dialogs/", "search/", "framework/", "res/", "tools/"), None),
    # The framework's tests know nothing of the program either: only the framework and the
    # support that is free of the program.
    "tests/framework": (("framework/", "tests/framework/") + tuple(
        f"tests/support/{name}.h" for name in (
            "Capture", "CaseName", "FrameworkTestResources", "ModalDriver", "PixelUtil",
            "RecordingMainWnd", "RoutingTrace", "StderrCapture", "TestResources")), None),
    # The engine's tests are plain C++ like the engine.
    "tests/search": (("search/", "tests/search/", "tests/support/BoardTestUtil.h",
                      "tests/support/CaseName.h", "tests/support/InputCheckRows.h"), QT),
}


def folder_of(relative):
    """The rule's folder for a file, or None when no rule covers it."""
    parts = relative.split("/")
    if parts[0] == "tests":
        folder = "/".join(parts[:2])
        return folder if folder in RULES else None
    if parts[0] in ("framework", "tools", "search") and len(parts) > 2:
        return "/".join(parts[:2])
    if parts[0] in ("framework", "tools", "search"):
        return parts[0]
    return parts[0] if parts[0] in RULES else None


def allowed(name, prefixes):
    return any(name == p or (p.endswith("/") and name.startswith(p)) for p in prefixes)


def quoted_includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def check_file(path, relative):
    folder = folder_of(relative)
    if folder is None:
        return []
    if folder == "framework":
        return [f"{relative}: a framework file lives in one of the rooms {', '.join(ROOMS)}"]
    if folder == "tools":
        return [f"{relative}: a file of tools/ lives in one of the rooms {', '.join(TOOL_ROOMS)}"]
    if folder == "search" or (folder.startswith("search/") and folder not in RULES):
        return [f"{relative}: a file of search/ lives in one of the rooms "
                f"{', '.join(SEARCH_ROOMS)}"]
    prefixes, forbidden_system = RULES[folder]
    problems = []
    for number, kind, name in quoted_includes(path):
        if kind == "<":
            if forbidden_system and forbidden_system.match(name):
                problems.append(f"{relative}:{number}: {folder}/ may not include <{name}>")
            continue
        if ".." in name.split("/") or not allowed(name, prefixes):
            problems.append(f'{relative}:{number}: {folder}/ may not include "{name}"')
    return problems


def unit_of(name):
    return os.path.splitext(name)[0]


def find_circles(graph):
    """The groups of units that depend on each other round a circle (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def source_files(root):
    for top in sorted({folder.split("/")[0] for folder in RULES}):
        base = os.path.join(root, top)
        for dirpath, dirs, files in os.walk(base):
            dirs.sort()
            for file in sorted(files):
                if file.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, file)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def check_tree(root):
    problems = []
    graph = {}
    for path, relative in source_files(root):
        problems += check_file(path, relative)
        unit = unit_of(relative)
        deps = graph.setdefault(unit, set())
        for _number, kind, name in quoted_includes(path):
            if kind == '"' and unit_of(name) != unit:
                deps.add(unit_of(name))
    for group in find_circles(graph):
        problems.append("include circle: " + " -> ".join(group + group[:1]))
    return problems


def self_test():
    """The checker itself: a clean tree passes, each wrong arrow and each circle is found."""
    cases = [
        ({"framework/wnd/A.cpp": '#include "framework/base/B.h"\n#include <QWidget>\n'}, True),
        ({"framework/base/A.cpp": '#include "framework/wnd/Wnd.h"\n'}, False),
        ({"framework/wnd/A.cpp": '#include "framework/docview/View.h"\n'}, False),
        ({"framework/docview/A.cpp": '#include "framework/dlg/Dialog.h"\n'}, False),
        ({"framework/dlg/A.cpp": '#include "framework/wnd/Wnd.h"\n'}, True),
        ({"framework/A.cpp": '#include "framework/base/B.h"\n'}, False),
        ({"framework/wnd/A.cpp": '#include "res/Strings.h"\n'}, False),
        ({"framework/wnd/A.cpp": '#include "../res/Strings.h"\n'}, False),
        ({"res/A.cpp": '#include "framework/base/ResourceSet.h"\n#include "res/B.h"\n'}, True),
        ({"res/A.cpp": '#include "framework/wnd/Wnd.h"\n'}, False),
        ({"res/A.cpp": '#include "app/MainFrm.h"\n'}, False),
        ({"search/searches/A.cpp": '#include "search/board/B.h"\n'
                                   '#include "search/estimates/C.h"\n#include <vector>\n'}, True),
        ({"search/A.cpp": '#include "search/board/B.h"\n'}, False),
        ({"search/board/A.cpp": '#include "search/estimates/B.h"\n'}, False),
        ({"search/estimates/A.cpp": '#include "search/searches/B.h"\n'}, False),
        ({"search/described/A.cpp": '#include "search/searches/B.h"\n'}, False),
        ({"search/described/A.cpp": '#include "search/board/B.h"\n'}, True),
        ({"search/board/A.cpp": '#include "framework/wnd/AfxApp.h"\n'}, False),
        ({"search/board/A.cpp": '#include "framework/base/AfxTypes.h"\n'}, False),
        ({"search/board/A.cpp": "#include <QString>\n"}, False),
        ({"search/searches/A.cpp": '#include "dialogs/SimpleInputDlg.h"\n'}, False),
        ({"draw/A.cpp": '#include "framework/wnd/DC.h"\n#include "search/B.h"\n'}, True),
        ({"draw/A.cpp": '#include "app/RavoView.h"\n'}, False),
        ({"dialogs/A.cpp": '#include "app/RavoDoc.h"\n'}, False),
        ({"dialogs/A.cpp": '#include "tools/cli/BoardParser.h"\n'}, False),
        ({"tools/cli/A.cpp": '#include "app/ResultAccessible.h"\n'}, False),
        ({"tools/cli/A.cpp": '#include "dialogs/SimpleInputDlg.h"\n'}, False),
        ({"tools/A.cpp": '#include "search/board/B.h"\n'}, False),
        ({"tools/cli/A.cpp": '#include "tools/render/B.h"\n#include "tools/analysis/C.h"\n'},
         True),
        ({"tools/render/A.cpp": '#include "tools/replay/B.h"\n#include "draw/C.h"\n'}, True),
        ({"tools/render/A.cpp": '#include "tools/cli/B.h"\n'}, False),
        ({"tools/render/A.cpp": '#include "tools/analysis/B.h"\n'}, False),
        ({"tools/replay/A.cpp": '#include "tools/render/B.h"\n'}, False),
        ({"tools/analysis/A.cpp": '#include "search/B.h"\n#include <vector>\n'}, True),
        ({"tools/analysis/A.cpp": '#include "tools/cli/B.h"\n'}, False),
        ({"tools/analysis/A.cpp": '#include "draw/B.h"\n'}, False),
        ({"tools/analysis/A.cpp": "#include <QString>\n"}, False),
        ({"app/A.cpp": '#include "tools/cli/SolveCli.h"\n'}, False),
        ({"web/A.cpp": '#include "search/B.h"\n#include "tools/cli/ResultWriter.h"\n'
                       '#include "framework/dlg/IntegerText.h"\n'}, True),
        ({"web/A.cpp": '#include "tools/cli/SolveCli.h"\n'}, False),
        ({"web/A.cpp": '#include "framework/dlg/Dialog.h"\n'}, False),
        ({"web/A.cpp": "#include <QString>\n"}, False),
        ({"tools/cli/A.cpp": '#include "web/EngineJson.h"\n'}, False),
        ({"tests/framework/wnd/A.cpp": '#include "framework/wnd/Wnd.h"\n'
                                       '#include "tests/support/Capture.h"\n'}, True),
        ({"tests/framework/wnd/A.cpp": '#include "res/ResourceIds.h"\n'}, False),
        ({"tests/framework/wnd/A.cpp": '#include "tests/support/TestMainWnd.h"\n'}, False),
        ({"tests/search/A.cpp": '#include "search/B.h"\n#include "tests/support/CaseName.h"\n'},
         True),
        ({"tests/search/A.cpp": '#include "tests/support/Capture.h"\n'}, False),
        ({"tests/search/A.cpp": "#include <QString>\n"}, False),
        ({"tests/app/A.cpp": '#include "app/RavoDoc.h"\n#include "tools/cli/SolveCli.h"\n'}, True),
        ({"app/A.cpp": '#include "draw/ResultDrawing.h"\n#include "dialogs/B.h"\n'}, True),
        ({"tools/cli/A.h": '#include "tools/cli/B.h"\n',
          "tools/cli/B.cpp": '#include "tools/cli/A.h"\n'}, False),
        ({"tools/cli/A.h": "",
          "tools/cli/A.cpp": '#include "tools/cli/A.h"\n#include "tools/cli/B.h"\n',
          "tools/cli/B.h": "", "tools/cli/B.cpp": '#include "tools/cli/B.h"\n'}, True),
    ]
    failures = 0
    for files, clean in cases:
        with tempfile.TemporaryDirectory() as root:
            for relative, text in files.items():
                path = os.path.join(root, relative)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            found = check_tree(root)
            if (not found) != clean:
                failures += 1
                print(f"self-test: {files!r}: expected "
                      f"{'no problem' if clean else 'a problem'}, got {found}")
    print(f"{len(cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check_tree(root)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} problem(s): includes must point one way, without circles")
        return 1
    print("includes point one way, without circles")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
