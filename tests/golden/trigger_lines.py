#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Feeds the trigger words of a family of rules through `pramik2-tool translate`.

Usage: trigger_lines.py TOOL PROGRAM_DIR [--timeout SECONDS] WORD...

Each word runs alone, first and last in a three-word utterance, in both
directions, one process per line. A line fails when the tool exits with an
error, writes to standard error (a sanitizer report), prints nothing or does
not finish within the time limit.
"""
import subprocess
import sys

FILLERS = {"pl-ru": ("dom", "kot"), "ru-pl": ("дом", "кот")}


def lines(word, direction):
    a, b = FILLERS[direction]
    return [f"{word}.", f"{word} {a} {b}.", f"{a} {b} {word}."]


def main():
    args = sys.argv[1:]
    tool, program = args[0], args[1]
    rest = args[2:]
    timeout = 10.0
    if rest[:1] == ["--timeout"]:
        timeout, rest = float(rest[1]), rest[2:]
    failures = 0
    for word in rest:
        for direction in FILLERS:
            for line in lines(word, direction):
                command = [tool, "translate", "--dir", direction, "--program", program]
                try:
                    run = subprocess.run(command, input=line + "\n", capture_output=True, text=True,
                                         timeout=timeout)
                except subprocess.TimeoutExpired:
                    print(f"{direction} {line!r}: no answer within {timeout} s")
                    failures += 1
                    continue
                if run.returncode != 0 or run.stderr.strip() or not run.stdout.strip():
                    print(f"{direction} {line!r}: exit {run.returncode}\n{run.stderr.strip()}")
                    failures += 1
    print(f"{failures} of {len(rest) * 6} lines failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
