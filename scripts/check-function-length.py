#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming file, line and length, where a function in engine/ is longer than 150 lines.

A function is counted from the first line of its head (a line at column 0 that opens a declaration with a
parameter list) to its closing brace at column 0, as clang-format lays the sources out. A function that
long does several things a reader has to hold at once: split it into pieces that each do one of them.

    scripts/check-function-length.py [ROOT] [LIMIT]   # ROOT: the project (default: this script's
                                                       # project); LIMIT: lines (default 150)
"""
import os
import re
import sys

LIMIT = 150

# Functions still over the limit, by file name and function name, each with
# the work that shortens it. Remove a row when that work lands: the check then
# holds the function to the limit like any other.
KNOWN_EXCEPTIONS = set()

NOT_A_FUNCTION = re.compile(r"^(namespace|using|typedef|template\s*<[^>]*>\s*(class|struct)|"
                            r"(struct|class|enum|union)\b|extern\s+\"C\"\s*\{)")
NAME_RE = re.compile(r"(~?[A-Za-z_]\w*|operator\s*\S+?)\s*\($")


def function_name(head):
    """The unqualified name of the function whose head is head, or None where head declares no function
    (a namespace, a class, a table of data)."""
    head = re.sub(r"//.*", "", head)
    if NOT_A_FUNCTION.match(head) or "(" not in head:
        return None
    before = head[:head.index("(") + 1]
    if "=" in re.sub(r"operator\s*\S+?\(", "(", before):
        return None  # a variable with an initialiser, not a function head
    m = NAME_RE.search(before)
    return re.sub(r"\s+", "", m.group(1)) if m else None


def long_functions(path, limit):
    """(first line, length, name) of each function in path longer than limit lines."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    found = []
    head_start, head, body_start, name = None, "", None, None
    for n, line in enumerate(lines):
        if body_start is not None:
            if line.startswith("}"):
                length = n - body_start + 1
                if length > limit:
                    found.append((body_start + 1, length, name))
                body_start = None
            continue
        if head_start is None:
            if not re.match(r"[A-Za-z_~]", line):
                continue
            head_start, head = n, ""
        head += line.strip() + " "
        code = re.sub(r"//.*", "", line).rstrip()
        if code.endswith("{"):
            name = function_name(head)
            if name is not None and not code.endswith("}"):
                body_start = head_start
            head_start = None
        elif code.endswith(";") or code.endswith("}") or not code:
            head_start = None
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else LIMIT
    faults = []
    for folder, _, files in os.walk(os.path.join(root, "engine")):
        for file in sorted(files):
            if not file.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, file)
            for line, length, name in long_functions(path, limit):
                if (file, name) in KNOWN_EXCEPTIONS:
                    continue
                faults.append(f"{os.path.relpath(path, root)}:{line}: {name} is {length} lines (limit {limit})")
    for fault in sorted(faults):
        print(fault, file=sys.stderr)
    if faults:
        print(f"function length: {len(faults)} function(s) in engine/ over {limit} lines", file=sys.stderr)
        return 1
    print(f"function length: every function in engine/ is at most {limit} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
