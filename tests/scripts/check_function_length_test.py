#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs scripts/check-function-length.py with a limit of 5 lines over one-file trees: each case is a piece
of engine code and either nothing the check may report, or the function it must name."""
import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
sys.dont_write_bytecode = True

BODY = "    a();\n    b();\n    c();\n    d();\n"  # with its head and brace, 6 lines

# (what the case shows, file name, the code, the function the check must name or None for a sound file)
CASES = [
    ("a short function", "Rule.cpp", "void T::F() {\n    a();\n}\n", None),
    ("a long function", "Rule.cpp", "void T::F() {\n" + BODY + "}\n", "F"),
    ("a head over two lines", "Rule.cpp", "void T::F(int a,\n         int b) {\n    a();\n    b();\n    c();\n}\n",
     "F"),
    ("a long function in a namespace", "Rule.cpp",
     "namespace pramik2 {\nnamespace {\n\nint G(int x) {\n" + BODY + "}\n\n} // namespace\n}\n", "G"),
    ("a table of data", "Rule.cpp", "const int kRows[] = {\n    1,\n    2,\n    3,\n    4,\n    5,\n};\n", None),
    ("a class", "Rule.h", "class T {\n  public:\n    void F() {\n" + BODY + "    }\n};\n", None),
    ("the splitter, no longer an exception", "untTransWypowiedzenia_Podzial.cpp",
     "bool T::SplitNext() {\n" + BODY + "}\n", "SplitNext"),
    ("an exception's name in another file", "Rule.cpp", "bool T::SplitNext() {\n" + BODY + "}\n", "SplitNext"),
]


def run(name, code):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "engine"))
        with open(os.path.join(root, "engine", name), "w", encoding="utf-8") as f:
            f.write(code)
        r = subprocess.run([sys.executable, CHECK, root, "5"], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def main():
    faults = 0
    for what, name, code, function in CASES:
        rc, out = run(name, code)
        if function is None and rc != 0:
            print(f"{what}: reported on a sound file:\n{out}")
            faults += 1
        elif function is not None and (rc == 0 or f": {function} is " not in out):
            print(f"{what}: expected a report naming {function}, got (exit {rc}):\n{out}")
            faults += 1
    print(f"{len(CASES) - faults} of {len(CASES)} cases as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
