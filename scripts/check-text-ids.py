#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming file and line, where the windows, dialogs, their models, the add-in or the engine fetch an
interface text by a bare number instead of its name (foundation/InterfaceTextIds.h, or TKonfigText in the
configurator): Text(602), dlg::Texts({842, 843}), InterfaceText(0, 145, false).

The window helpers take a TTextId, so most such numbers no longer compile; this check also covers the
table's own functions, which still take the stored number for callers that compute it.

    scripts/check-text-ids.py [ROOT]   # ROOT: the project (default: this script's project)
"""
import os
import re
import sys

FOLDERS = ["app", "dictwindow", "configurator", "options", "settings", "addin", "foundation", "hosts", "engine"]

BARE_TEXT = [
    re.compile(r"\b(?:Text|NoAmp|Hint|Caption|RussianCaption|RussianGrammarCaption|KonfigText)\(\s*\d"),
    re.compile(r"\b(?:Texts|Captions)\(\s*\{\s*\d"),
    re.compile(r"\bInterfaceText(?:Ansi)?\(\s*[^,()]+,\s*\d"),
]


def bare_texts(path):
    """(line, text) of each line of path that fetches an interface text by a bare number."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for n, line in enumerate(f, 1):
            code = re.sub(r"//.*", "", line)
            code = re.sub(r'"(?:\\.|[^"\\])*"', '""', code)
            if any(p.search(code) for p in BARE_TEXT):
                found.append((n, line.strip()))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = 0
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                for n, text in bare_texts(path):
                    print(f"{os.path.relpath(path, root)}:{n}: an interface text by number: {text}")
                    faults += 1
    if faults:
        print(f"{faults} interface texts fetched by number: name them in foundation/InterfaceTextIds.h")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
