#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs scripts/check-rule-names.py over one-file trees: each case is a piece of rule code and either
nothing the check may report, or the one line it must name."""
import os
import re
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
sys.dont_write_bytecode = True

# (what the case shows, the code, the line the check must name or None for a sound file)
CASES = [
    ("a named match", 'bool f() { return WordIs(i, "nie", TWordMatch::IgnoreCase); }', None),
    ("the exact match left out", 'bool f() { return WordIn(i, "<a><b>"); }', None),
    ("a bare pair", 'bool f() {\n  return WordIs(i, "nie", true, false);\n}', 2),
    ("a bare pair over two lines", 'bool f() {\n  return x &&\n    WordIn(i, kList,\n  false, false); }', 3),
    ("a bare pair before the direction", 'int f() { return FindWord(i, "<,>", false, false, true); }', 1),
    ("a bare pair at the end of a range search", 'int f() { return FindWordInRange(a, b, L, true, true); }', 1),
    ("a word test of the word itself", 'bool f() { return w.TextIs("on", false, true); }', 1),
    ("the direction alone is no pair", 'int f() { return FindWord(i, "<,>", TWordMatch::Exact, true); }', None),
    ("another class's FindWord", 'bool f() { return dnt->FindWord(text, position); }', None),
    ("a pair inside a comment", '// WordIs(i, "nie", true, false) was the old form\nint x;', None),
    ("a pair inside a string", 'const char* s = "WordIs(i, \\"nie\\", true, false)";', None),
    ("named categories", "bool f() { return CategoryIs(i, cat::Infinitive) || cat::AdjectiveForms.Has(c) ||\n"
                         "  OneOf(c, {cat::Present3Sg, cat::Future3Sg}) || w.Category == cat::Adverb; }", None),
    ("a category test by number", "bool f() { return CategoryIs(i, 100); }", 1),
    ("a compared category", "bool f() {\n  return Word(k).Category == 218;\n}", 2),
    ("a category range by hand", "bool f() {\n  return m.Category >= 181 && m.Category <= 188;\n}", 2),
    ("a range", "bool f() { return Between(Word(k).Category, 77, 99); }", 1),
    ("a set by numbers", "bool f() { return OneOf(c, {103, 138}); }", 1),
    ("a set given to a search", "int f() {\n  return FindCategory(i + 1, ByteSet::Range(101, 149), false);\n}", 2),
    ("a set kept for a search", "void f() {\n  const ByteSet verbs = ByteSet{100, 101};\n}", 2),
    ("a set joined to a named one", "void f() { ByteSet nouns = cat::NounForms | ByteSet::Range(181, 189); }", 1),
    ("a category set", "void f() { w.SetCategory(218); }", 1),
    ("a category given in a ternary", "void f() { SetCategory(polish ? 15 : cat::NounNom); }", 1),
    ("a category chosen between numbers", "void f() {\n  const int category = x ? 81 : cat::AdjectiveFemNom;\n}", 2),
    ("not set yet", "void f() { SetCategory(-1); if (w.Category >= 0 && w.Category <= 255) g(); }", None),
    ("a gender, not a category", "bool f() { return OneOf(gender, {0, 1}) || Between(person, 1, 3); }", None),
    ("an index inside a set of names", "bool f() { return OneOf(c, {row.Masculine[0], row.Masculine[1]}); }", None),
    ("a table of the scale",
     "// category table: rows by category\nint f(int c) {\n  if (c == 107) return 52;\n  return 0;\n}\n"
     "// end of category table\nbool g() { return c == 210; }", 7),
]


def run(code):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "engine", "rules"))
        with open(os.path.join(root, "engine", "rules", "Rule.cpp"), "w", encoding="latin-1") as f:
            f.write(code + "\n")
        r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def main():
    faults = 0
    for what, code, line in CASES:
        rc, out = run(code)
        if line is None and rc != 0:
            print(f"{what}: reported on a sound file:\n{out}")
            faults += 1
        elif line is not None and (rc == 0 or set(re.findall(r"Rule\.cpp:(\d+):", out)) != {str(line)}):
            print(f"{what}: expected a report naming line {line} alone, got (exit {rc}):\n{out}")
            faults += 1
    print(f"{len(CASES) - faults} of {len(CASES)} cases as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
