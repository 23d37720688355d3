#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming file and line, where the rule code in engine/ asks a question in bare numbers:

- a word test (WordIs, WordIn, TextIs, TextInList, FindWord, FindWordInRange, FindWordInClause) given a
  pair of true/false literals in place of a TWordMatch (engine/WordMatch.h);
- a category test with a bare number where engine/rules/RuleCategories.h has (or should get) a name:
  `CategoryIs(i, 100)`, `w.Category == 210`, `SetCategory(218)`, `Between(c, 77, 99)`, `OneOf(c, {103, 138})`,
  `CategoryIn(i, ByteSet::Range(101, 149))`, `c >= 181 && c <= 189`.

Code between `// category table: <what it is>` and `// end of category table` is a table of the scale (rows
keyed by category, as the dictionary data lays them out) and is not checked; so is the names header itself.

A reader cannot tell what `WordIs(i, "nie", true, false)` asks; `WordIs(i, "nie", TWordMatch::IgnoreCase)`
says it.

    scripts/check-rule-names.py [ROOT]     # ROOT: the project (default: this script's project)
"""
import os
import re
import sys

WORD_TESTS = {  # name -> (number of arguments, index of the first boolean)
    "WordIs": (4, 2),
    "WordIn": (4, 2),
    "TextIs": (3, 1),
    "TextInList": (3, 1),
    "FindWord": (5, 2),
    "FindWordInRange": (5, 3),
    "FindWordInClause": (4, 2),
}
WORD_TEST_RE = re.compile(r"\b(" + "|".join(WORD_TESTS) + r")\s*\(")
BOOL_RE = re.compile(r"^\s*(true|false)\s*$")


def strip_comments(s):
    """The text with comments and string literals blanked (same length, same lines), so that nothing in
    them is taken for code."""
    out = list(s)
    i, n = 0, len(s)
    while i < n:
        if s.startswith("//", i):
            j = s.find("\n", i)
            j = n if j < 0 else j
        elif s.startswith("/*", i):
            j = s.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif s[i] in "\"'":
            j = i + 1
            while j < n and s[j] != s[i] and s[j] != "\n":
                j += 2 if s[j] == "\\" else 1
            i += 1  # keep the quotes themselves
            j = min(j, n)
        else:
            i += 1
            continue
        for k in range(i, j):
            if out[k] != "\n":
                out[k] = " "
        i = j + 1 if j < n and s[j] in "\"'" else j
    return "".join(out)


def call_args(s, open_paren):
    """Top-level argument texts of the call whose '(' is at open_paren; None when it does not close."""
    depth, start, args = 0, open_paren + 1, []
    for i in range(open_paren, len(s)):
        ch = s[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append(s[start:i])
                return args
        elif ch == "," and depth == 1:
            args.append(s[start:i])
            start = i + 1
    return None


def word_test_faults(code):
    for m in WORD_TEST_RE.finditer(code):
        args = call_args(code, m.end() - 1)
        count, first = WORD_TESTS[m.group(1)]
        if args and len(args) == count and BOOL_RE.match(args[first]) and BOOL_RE.match(args[first + 1]):
            yield m.start(), f"{m.group(1)} with a bare pair of booleans; say it with TWordMatch"


CATEGORY_ARG = re.compile(r"Category\b|\bcategory\b|\bcategory\(|^\s*(c|cat|ec|lc|sc|dc|ci|cb|ck|first)\s*$")
CATEGORY_FUNCS = re.compile(r"\b(CategoryIn|FindCategory|SkipCategories|NearestWordInCategories|FindCategoryIn|"
                            r"HasCategoryIn|SelectMeaningInCategories|RecategorizeMeanings)\s*\([^;]*$")
CATEGORY_SET_VARIABLE = re.compile(r"\b(verbs|finite|nouns|participles|\w*Categor\w*)\s*=[^=;]*$")
NUMBER = re.compile(r"(?<![\w.'])\d+(?![\w.'])")
SINGLE_TESTS = [
    # a word's or meaning's category compared with a number (0 and 255 bound the scale, -1 is "not set")
    re.compile(r"(?:\.|->|\b)Category\s*(?:==|!=|<=|>=|<|>)\s*(?P<n>\d+)\b"),
    re.compile(r"\b(?:c|cat|ec|lc|sc|ck|category)\s*(?:==|!=|<=|>=|<|>)\s*(?P<n>\d+)\b"),
    re.compile(r"\bCategoryIs\s*\([^,()]*(?:\([^()]*\))?[^,()]*,\s*(?P<n>\d+)\s*\)"),
    re.compile(r"\bSetCategory\s*\([^;]*?(?P<n>\b\d+\b)[^;]*\)"),
    re.compile(r"(?:\.|->|\b)[Cc]ategory\s*=\s*(?P<n>\d+)\s*;"),
    # a category chosen between numbers: `category = x ? 81 : 82`
    re.compile(r"\b[Cc]ategory\s*=[^=;][^;]*?[?:]\s*(?P<n>\d+)\b"),
    re.compile(r"\bRecategorizeMeanings\s*\([^;]*,\s*(?P<n>\d+)\s*\)"),
]
TABLE_RE = re.compile(r"//\s*category table:.*?//\s*end of category table", re.S)
NAMES_HEADER = "engine/rules/RuleCategories.h"


def category_faults(code, tables):
    def table(pos):
        return any(a <= pos < b for a, b in tables)

    def literal(arg):
        arg = arg.strip()
        if arg.startswith("{") and arg.endswith("}"):
            return any(x.strip().isdigit() for x in arg[1:-1].split(","))
        return arg.isdigit()

    for m in re.finditer(r"\b(Between|InRange|OneOf)\s*\(", code):
        args = call_args(code, m.end() - 1)
        if args and CATEGORY_ARG.search(args[0]) and not args[0].strip().startswith("int ") and \
                any(literal(a) for a in args[1:]) and not table(m.start()):
            yield m.start(), f"{m.group(1)} on a category with a bare number; name it in {NAMES_HEADER}"
    for m in re.finditer(r"ByteSet::Range\(\s*\d+\s*,\s*\d+\s*\)|ByteSet\{[\d\s,]+\}", code):
        start = max(code.rfind(";", 0, m.start()), code.rfind("{\n", 0, m.start()), code.rfind("}", 0, m.start()))
        before = code[start + 1:m.start()]
        if (CATEGORY_FUNCS.search(before) or CATEGORY_SET_VARIABLE.search(before)) and not table(m.start()):
            yield m.start(), f"a set of categories in bare numbers; name it in {NAMES_HEADER}"
    for pattern in SINGLE_TESTS:
        for m in pattern.finditer(code):
            n = int(m.group("n"))
            if table(m.start()):
                continue
            if n == 255 or (n == 0 and re.search(r"(<=|>=|<|>)\s*0\b", m.group(0))):
                continue  # the bounds of the scale: "is set", "fits a byte"
            if n == 0 and "Category" not in m.group(0):
                continue  # `c == 0` of a variable named c is as often a character as a category
            if m.group(0).startswith("SetCategory") and re.search(r"-\s*" + m.group("n") + r"\b", m.group(0)):
                continue  # -1, not set
            yield m.start(), f"category {n} as a bare number; name it in {NAMES_HEADER}"


def check_file(path, rel):
    with open(path, encoding="latin-1") as f:
        text = f.read()
    code = strip_comments(text)
    # the table markers are comments: find them in the text, whose offsets are the code's
    tables = [(m.start(), m.end()) for m in TABLE_RE.finditer(text)]
    faults = list(word_test_faults(code))
    if rel != NAMES_HEADER:
        faults += category_faults(code, tables)
    for pos, message in sorted(set(faults)):
        yield f"{rel}:{code.count(chr(10), 0, pos) + 1}: {message}"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for folder, dirs, files in os.walk(os.path.join(root, "engine")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                faults.extend(check_file(path, os.path.relpath(path, root)))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"rule names: {len(faults)} place(s) to name",
              file=sys.stderr)
        return 1
    print("rule names: every word test and category test in engine/ is named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
