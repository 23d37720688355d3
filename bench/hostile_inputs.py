#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Seconds and megabytes of peak memory per megabyte of hostile input, as the
input doubles: a long sentence of commas, one long paragraph, brackets nested
deep, a long spreadsheet cell, a long add-in document and one of many short
sentences. Flat columns mean
cost linear in the input.

Usage: bench/hostile_inputs.py [BUILD_DIR] [SIZES_KB]
(run from the project root; default build, sizes 32,64,128,256 KB; the
dictionaries are the golden fixture's, built with the tests)
"""
import os
import shutil
import subprocess
import sys
import tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build"
sizes = [int(k) for k in (sys.argv[2] if len(sys.argv) > 2 else "32,64,128,256").split(",")]
tool = os.path.join(build, "tools/pramik2-tool/pramik2-tool")
host = os.path.join(build, "addin/addin-host")
share = os.path.abspath(os.path.join(build, "tests/golden/share")) + "/"
for path in (tool, host):
    if not os.access(path, os.X_OK):
        sys.exit(f"no {path} (build first)")


def grow(piece, size, head="", tail=""):
    n = max(1, (size - len(head.encode()) - len(tail.encode())) // len(piece.encode()))
    return head + piece * n + tail


def nested(size):
    n = max(1, size // (len("книга (".encode()) + 1))
    return "книга (" * n + ")" * n + "\n"


inputs = {
    "commas (translate)": ("translate", lambda s: grow("книга, ", s, tail="стол.\n")),
    "paragraph (translate)": ("translate", lambda s: grow("книга в столе ", s, tail="\n")),
    "nested brackets (translate)": ("translate", nested),
    "one cell (add-in excel)": ("excel", lambda s: grow("книга в столе ", s, tail="\n")),
    "one paragraph (add-in word)": ("word", lambda s: grow("книга в столе, ", s, tail="\n")),
    "many sentences (add-in word)": ("word", lambda s: grow("Книга в столе. ", s, tail="\n")),
}


def run(kind, text):
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, PRAMIK2_PROGRAM_DIR=share, PRAMIK2_DATA_DIR=tmp, PRAMIK2_CONFIG_DIR=tmp)
        data = text.encode()
        if kind == "translate":
            cmd, stdin = [tool, "translate", "--dir", "ru-pl"], subprocess.PIPE
        else:
            doc = os.path.join(tmp, "doc.txt")
            with open(doc, "wb") as f:
                f.write(data)
            cmd, stdin = [host, "--dir", "1", kind, doc], subprocess.DEVNULL
        p = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
        if stdin == subprocess.PIPE:
            p.stdin.write(data)
            p.stdin.close()
        err = p.stderr.read()
        _, status, usage = os.wait4(p.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{cmd[1:3]} failed: {err.decode(errors='replace')[:200]}")
        return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, len(data) / 2**20


print(f"{'input':30} {'size':>8} {'s/MB':>8} {'MB/MB':>8}  (peak memory less a start-up run's)")
for name, (kind, make) in inputs.items():
    base_cpu, base_mem, _ = run(kind, "книга\n")
    for kb in sizes:
        cpu, mem, mb = run(kind, make(kb * 1024))
        print(f"{name:30} {kb:>6}KB {(cpu - base_cpu) / mb:8.2f} {(mem - base_mem) / mb:8.1f}")
