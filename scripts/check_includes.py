#!/usr/bin/env python3
"""Checks that includes point one way between the source folders.

framework/ includes only framework/; res/ only res/ and framework/; search/ only search/ and
the standard library, nothing of Qt; dialogs/ nothing of app/ or tools/.
A quoted include names its folder ("framework/Wnd.h") and never climbs out with "..".

Usage: check_includes.py [ROOT]    (ROOT defaults to the project folder)
       check_includes.py --self-test
Exit status 0 when every include is allowed, 1 with one line per offending include.
"""

import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# folder -> (allowed quoted prefixes or exact headers, forbidden angle-bracket pattern)
RULES = {
    "framework": (("framework/",), None),
    "res": (("res/", "framework/"), None),
    "search": (("search/",), re.compile(r"^Qt?[A-Z]")),
    "dialogs": (("dialogs/", "framework/", "res/", "search/"), None),
}


def allowed(name, prefixes):
    return any(name == p or (p.endswith("/") and name.startswith(p)) for p in prefixes)


def check_file(path, folder, display):
    prefixes, forbidden_system = RULES[folder]
    problems = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            if kind == "<":
                if forbidden_system and forbidden_system.match(name):
                    problems.append(f"{display}:{number}: {folder}/ may not include <{name}>")
                continue
            if ".." in name.split("/") or not allowed(name, prefixes):
                problems.append(f'{display}:{number}: {folder}/ may not include "{name}"')
    return problems


def check_tree(root):
    problems = []
    for folder in RULES:
        base = os.path.join(root, folder)
        for dirpath, _dirs, files in os.walk(base):
            for file in sorted(files):
                if file.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, file)
                    problems += check_file(path, folder, os.path.relpath(path, root))
    return problems


def self_test():
    """The checker itself: a clean tree passes, each wrong arrow is found."""
    cases = [
        ("framework/A.cpp", '#include "framework/B.h"\n', True),
        ("framework/A.cpp", '#include "res/Strings.h"\n', False),
        ("framework/A.cpp", '#include "../res/Strings.h"\n', False),
        ("res/A.cpp", '#include "framework/ResourceSet.h"\n#include "res/B.h"\n', True),
        ("res/A.cpp", '#include "app/MainFrm.h"\n', False),
        ("search/A.cpp", '#include "search/Board.h"\n#include <vector>\n', True),
        ("search/A.cpp", '#include "framework/AfxApp.h"\n', False),
        ("search/A.cpp", '#include "framework/AfxTypes.h"\n', False),
        ("search/A.cpp", '#include "res/ResourceIds.h"\n', False),
        ("search/A.cpp", "#include <QString>\n", False),
        ("search/A.cpp", '#include "dialogs/SimpleInputDlg.h"\n', False),
        ("dialogs/A.cpp", '#include "app/RavoDoc.h"\n', False),
        ("dialogs/A.cpp", '#include "tools/BoardParser.h"\n', False),
    ]
    failures = 0
    for relative, text, clean in cases:
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, relative)
            os.makedirs(os.path.dirname(path))
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            found = check_tree(root)
            if (not found) != clean:
                failures += 1
                print(f"self-test: {relative} with {text.strip()!r}: expected "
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
        print(f"{len(problems)} include(s) point the wrong way")
        return 1
    print("includes point one way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
