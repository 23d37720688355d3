#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs scripts/check-text-ids.py over one-file trees: each case is a line of window code and whether the
check must report it."""
import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
sys.dont_write_bytecode = True

# (what the case shows, the line, True where the check must report it)
CASES = [
    ("a caption by number", "    auto* b = new QPushButton(Text(602), this);", True),
    ("a run of items by number", "    dlg::Radio(page, \"r\", Text(TTextId::X), dlg::Texts({842, 843}));", True),
    ("a message by number", "    Ask(InterfaceText(kLangPolish, 1911, false), 1);", True),
    ("a configurator text by number", "    setWindowTitle(Q(KonfigText(181, language)));", True),
    ("a caption by name", "    auto* b = new QPushButton(Text(TTextId::Search), this);", False),
    ("the next text of a run", "    modes << Text(TTextId::WorkModeFirst + m);", False),
    ("a text computed by its caller", "    return InterfaceText(0, id, false);", False),
    ("a number in a comment", "    label->setText(Text(TTextId::Minutes)); // was Text(848)", False),
    ("a number in a string", "    Say(\"Text(1) is gone\");", False),
    ("another function ending in Text", "    EXPECT_EQ(w.TranslationText(0), \"\");", False),
]


def run(line):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "app", "window"))
        with open(os.path.join(root, "app", "window", "Form.cpp"), "w", encoding="utf-8") as f:
            f.write("void F() {\n" + line + "\n}\n")
        r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def main():
    faults = 0
    for what, line, reported in CASES:
        rc, out = run(line)
        if reported and (rc == 0 or "Form.cpp:2:" not in out):
            print(f"{what}: expected a report of line 2, got (exit {rc}):\n{out}")
            faults += 1
        elif not reported and rc != 0:
            print(f"{what}: reported a sound line:\n{out}")
            faults += 1
    print(f"{len(CASES) - faults} of {len(CASES)} cases as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
