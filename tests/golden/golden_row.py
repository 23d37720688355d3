#!/usr/bin/env python3
"""Runs one row of a golden file through `pramik2-tool translate` and compares.

Usage: golden_row.py TOOL PROGRAM_DIR FILE ROW
       golden_row.py --count FILE   (prints the number of rows)

A row is: direction (ru-pl or pl-ru, optionally followed by settings such as
"ru-pl RuZaimekVy=6 RuPomijajZaimki=0"), source text, expected output, and an
optional fourth column: the reason the row is a known gap. In a file whose
name ends in .analysis.tsv the expected column holds lines of the analysis
(separated by a literal \\n), each of which must occur within the lines of the
`--analysis` output, in order (several pieces may fall on one line). Elsewhere a literal \\n is a line break.
A known gap exits 77, which CTest shows as
skipped, with the reason and what the tool gave.
"""
import subprocess
import sys

SKIPPED = 77


def rows(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("direction\t"):
                continue
            yield line.split("\t")


def main():
    if sys.argv[1] == "--count":
        print(len(list(rows(sys.argv[2]))))
        return 0
    tool, program, path, number = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    row = list(rows(path))[number]
    # A literal \n in the source or the expected text is a line break.
    direction, source, expected = row[0], row[1].replace("\\n", "\n"), row[2]
    # Settings after the direction ("ru-pl RuZaimekVy=6")
    direction, *settings = direction.split()
    gap = row[3].strip() if len(row) > 3 else ""
    analysis = path.endswith(".analysis.tsv")
    command = [tool, "translate", "--dir", direction, "--program", program]
    if analysis:
        command.append("--analysis")
    for setting in settings:
        command += ["--set", setting]
    run = subprocess.run(command, input=source + "\n", capture_output=True, text=True, timeout=120)
    got = run.stdout.rstrip("\n")
    print(f"source:   {source}")
    if run.returncode != 0:
        print(f"tool exit {run.returncode}: {run.stderr.strip()}")
        ok = False
    elif analysis:
        lines = got.split("\n")
        # Each piece is sought from where the one before it was found on.
        at, column, ok = 0, 0, True
        for want in expected.split("\\n"):
            while at < len(lines) and lines[at].find(want, column) < 0:
                at, column = at + 1, 0
            if at == len(lines):
                print(f"missing:  {want}")
                ok = False
                break
            column = lines[at].find(want, column) + len(want)
        print("analysis:\n" + got)
    else:
        expected = expected.replace("\\n", "\n")
        ok = got == expected
        print(f"expected: {expected}")
        print(f"got:      {got}")
    if gap:
        print(f"known gap: {gap}" + ("  (the row now passes: drop the gap)" if ok else ""))
        return SKIPPED
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
