#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per word of `pramik2-tool translate` under callgrind, each direction, and the top of the
profile: a figure that does not move with the machine's load, for comparing two builds.

The text is bench/text/<lang>.txt repeated to N words. Its first paragraph alone is measured the same way
and taken off, words and instructions, so the figure is the translation's alone (not the start-up's nor the
dictionaries' loading, which the first text to translate waits for). Only the thread that translates counts
(the one whose instruction count grows with the text).

Usage: bench/callgrind_words.py [--tool PATH] [--words N] [--dir ru-pl|pl-ru] [--top K] [--keep DIR]
(run from the project root; default build/tools/pramik2-tool/pramik2-tool, 20000 words, both directions,
the 12 largest self costs; --keep leaves the callgrind files in DIR for callgrind_annotate)
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from bench_text import text_of

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def thread_totals(outdir, tag):
    """Instructions of each thread of one callgrind run, by the thread's number."""
    totals = {}
    for path in glob.glob(os.path.join(outdir, f"callgrind.{tag}*")):
        m = re.fullmatch(rf"callgrind\.{re.escape(tag)}(?:-(\d+))?", os.path.basename(path))
        if not m:
            continue
        thread = int(m.group(1)) if m.group(1) else 1
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("totals:") or line.startswith("summary:"):
                    totals[thread] = int(line.split()[1])
                    break
    return totals


def profile(tool, direction, text, outdir, tag):
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, PRAMIK2_DATA_DIR=tmp, PRAMIK2_CONFIG_DIR=tmp)
        out = os.path.join(outdir, f"callgrind.{tag}")
        p = subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes", f"--callgrind-out-file={out}",
                            tool, "translate", "--dir", direction], input=text.encode("utf-8"),
                           capture_output=True, env=env)
    if p.returncode != 0:
        sys.exit(f"callgrind of translate --dir {direction} failed: {p.stderr.decode(errors='replace')[-400:]}")
    return thread_totals(outdir, tag)


def top_of(outdir, tag, thread, k):
    files = [f for f in glob.glob(os.path.join(outdir, f"callgrind.{tag}*"))
             if re.fullmatch(rf"callgrind\.{re.escape(tag)}-0*{thread}", os.path.basename(f))]
    if not files:
        files = glob.glob(os.path.join(outdir, f"callgrind.{tag}"))
    if not files or not shutil.which("callgrind_annotate"):
        return []
    p = subprocess.run(["callgrind_annotate", "--auto=no", "--threshold=100", files[0]], capture_output=True, text=True)
    # Each function's self cost, its pieces inlined from headers added up.
    shares = {}
    for line in p.stdout.splitlines():
        m = re.match(r"\s*[\d,]+ \(\s*([\d.]+)%\)\s+(.*?)(?: \[[^\]]*\])?$", line)
        if not m or "PROGRAM TOTALS" in line:
            continue
        where = m.group(2)
        name = where.split(":", 1)[1] if ":" in where and not where.startswith("???:") else where[4:]
        name = re.sub(r"\[abi:cxx11\]|\(anonymous namespace\)::|pramik2::", "", name).split("(", 1)[0]
        while re.search(r"<[^<>]*>", name):
            name = re.sub(r"<[^<>]*>", "", name)
        shares[name] = shares.get(name, 0.0) + float(m.group(1))
    return sorted(((share, name) for name, share in shares.items()), reverse=True)[:k]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", default=os.path.join(os.environ.get("PRAMIK2_BUILD_DIR", os.path.join(ROOT, "build")),
                                                   "tools/pramik2-tool/pramik2-tool"))
    ap.add_argument("--words", type=int, default=20000)
    ap.add_argument("--dir", choices=("ru-pl", "pl-ru"), action="append")
    ap.add_argument("--top", type=int, default=12)
    ap.add_argument("--keep")
    a = ap.parse_args()
    if not os.access(a.tool, os.X_OK):
        sys.exit(f"no tool at {a.tool} (build first, or pass --tool)")
    if not shutil.which("valgrind"):
        sys.exit("valgrind is missing: bash scripts/deps.sh valgrind")
    outdir = a.keep or tempfile.mkdtemp()
    os.makedirs(outdir, exist_ok=True)
    try:
        for direction in a.dir or ("ru-pl", "pl-ru"):
            text, words = text_of(direction[:2], a.words)
            first, first_words = text_of(direction[:2], 1)
            start = profile(a.tool, direction, first, outdir, "first." + direction)
            full = profile(a.tool, direction, text, outdir, direction)
            # The translating thread: the one that grew the most.
            thread = max(full, key=lambda t: full[t] - start.get(t, 0))
            instructions = full[thread] - start.get(thread, 0)
            print(f"{direction}: {instructions / (words - first_words) / 1000:.1f}k instructions per word "
                  f"({words} words less the first paragraph's {first_words}, thread {thread})")
            for share, name in top_of(outdir, direction, thread, a.top):
                print(f"  {share:5.1f}%  {name[:110]}")
    finally:
        if not a.keep:
            shutil.rmtree(outdir, ignore_errors=True)


if __name__ == "__main__":
    main()
