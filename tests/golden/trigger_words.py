#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Feeds the words that start the preposition, numeral and pronoun rules
through `pramik2-tool translate` in both directions: each word alone, first
and last in a three-word utterance. Every run must end normally and print a
line for every line it was given.

Usage: trigger_words.py TOOL PROGRAM_DIR

Built with the sanitizers, the same run reports any read outside a word's
text (a rule looking at a next word that is missing or one letter long).
"""
import subprocess
import sys

POLISH = ["nado", "koło", "jego", "jej", "ich", "ego", "to", "Ci", "ci", "o", "z", "ze", "za", "s", "v",
          "w", "we", "na", "po", "prawie", "panie", "dzięki", "niczym", "tam", "go", "nim"]
RUSSIAN = ["надо", "его", "её", "их", "о", "с", "со", "в", "во", "за", "по", "на", "под", "году", "все"]
NUMBERS = [str(n) for n in range(1, 26)] + ["111"]
FILLER = {"pl-ru": ("dom", "stoi"), "ru-pl": ("дом", "стоит")}


def lines(direction):
    a, b = FILLER[direction]
    for word in POLISH + RUSSIAN + NUMBERS:
        yield word
        yield f"{word} {a} {b}"
        yield f"{a} {b} {word}"


def main():
    tool, program = sys.argv[1], sys.argv[2]
    failed = False
    for direction in ("pl-ru", "ru-pl"):
        given = list(lines(direction))
        run = subprocess.run([tool, "translate", "--dir", direction, "--program", program],
                             input="\n".join(given) + "\n", capture_output=True, text=True, timeout=300)
        got = run.stdout.rstrip("\n").split("\n")
        if run.returncode != 0 or run.stderr.strip():
            print(f"{direction}: exit {run.returncode}\n{run.stderr.strip()}")
            failed = True
        elif len(got) != len(given):
            print(f"{direction}: {len(given)} lines in, {len(got)} out")
            failed = True
        else:
            print(f"{direction}: {len(given)} lines translated")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
