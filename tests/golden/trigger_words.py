#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The trigger words of the meaning-choice, source-preparation and
word-formation rules, each alone and first and last in a three-word
utterance, translated in both directions: every line gives one output line,
the tool exits 0 and writes nothing on standard error (a sanitizer build
reports there). Usage: trigger_words.py TOOL PROGRAM_DIR"""
import subprocess
import sys

WORDS = [
    # meaning choice and source preparation
    "może", "Może", "drogi", "droga", "koło", "doma", "дома", "nim", "что", "čto", "будет", "budet",
    "będzie", "Weń", "weń", "kilku", "Państwo", "li", "ли",
    # word formation: endings alone and the words they derive
    "k", "ko", "ce", "kę", "naj", "ość", "ik", "ek", "owy", "by", "bym", "byście",
    "gdzieście", "tyś", "tym", "żeś", "domku", "domik", "zamkowego", "łatwiej", "najłatwiej",
    "słoneczko", "zielonością", "-ście", "m",
]


def lines():
    for w in WORDS:
        yield w
        yield f"{w} dom kot"
        yield f"dom kot {w}"
        yield f"Dom, {w}."


def main():
    tool, program = sys.argv[1], sys.argv[2]
    source = list(lines())
    failed = False
    for direction in ("pl-ru", "ru-pl"):
        run = subprocess.run([tool, "translate", "--dir", direction, "--program", program],
                             input="\n".join(source) + "\n", capture_output=True, text=True, timeout=600)
        got = run.stdout.rstrip("\n").split("\n")
        ok = run.returncode == 0 and run.stderr == "" and len(got) == len(source)
        print(f"{direction}: exit {run.returncode}, {len(got)} lines for {len(source)}" + ("" if ok else "  FAILED"))
        if run.stderr:
            print(run.stderr[:4000])
        failed |= not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
