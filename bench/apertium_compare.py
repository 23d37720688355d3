#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Our CPU time against Apertium's Polish->Silesian pipeline (pol-szl), the nearest rule-based system with a
Polish source that Debian ships, on the same Polish text; our other direction on Russian text of the same
number of words. Prints the CPU seconds of each (every process of a pipeline counted), words per CPU
second, and our time as a share of Apertium's (the goal: at most one half).

Usage: bench/apertium_compare.py [--tool PATH] [--words N] [--runs R]
(run from the project root; default build/tools/pramik2-tool/pramik2-tool, 100000 words, best of 3 runs;
the texts are bench/text/pl.txt and ru.txt repeated to N words)

Run by hand only: when Apertium or the pair is missing it installs the Debian packages `apertium` and
`apertium-pol-szl` with apt-get (as root), and it refuses to run under CI, which must never install them.
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile

from bench_text import text_of

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PACKAGES = ("apertium", "apertium-pol-szl")


def pair_installed():
    if not shutil.which("apertium"):
        return False
    p = subprocess.run(["apertium", "-l"], capture_output=True, text=True)
    return "pol-szl" in p.stdout.split()


def install():
    if os.environ.get("CI"):
        sys.exit("this benchmark installs packages and is never run by CI")
    if pair_installed():
        return
    if os.geteuid() != 0:
        sys.exit("Apertium's pol-szl pair is missing: as root, run apt-get install " + " ".join(PACKAGES))
    print("installing " + " ".join(PACKAGES) + " from Debian ...", flush=True)
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", *PACKAGES], check=True,
                   stdout=subprocess.DEVNULL)
    if not pair_installed():
        sys.exit("apertium -l does not list pol-szl after the install")


def cpu_of(cmd, text, env=None):
    """CPU seconds of cmd and every process it starts, and its output."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    p = subprocess.run(cmd, input=text.encode("utf-8"), capture_output=True, env=env)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if p.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed: {p.stderr.decode(errors='replace')[:300]}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, p.stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", default=os.path.join(os.environ.get("PRAMIK2_BUILD_DIR", os.path.join(ROOT, "build")),
                                                   "tools/pramik2-tool/pramik2-tool"))
    ap.add_argument("--words", type=int, default=100000)
    ap.add_argument("--runs", type=int, default=3)
    a = ap.parse_args()
    if not os.access(a.tool, os.X_OK):
        sys.exit(f"no tool at {a.tool} (build first, or pass --tool)")
    install()

    polish, russian = text_of("pl", a.words)[0], text_of("ru", a.words)[0]
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, PRAMIK2_DATA_DIR=tmp, PRAMIK2_CONFIG_DIR=tmp)
        runs = [
            ("Apertium pol-szl, Polish", ["apertium", "pol-szl"], polish, None),
            ("pramik2 pl-ru, Polish", [a.tool, "translate", "--dir", "pl-ru"], polish, env),
            ("pramik2 ru-pl, Russian", [a.tool, "translate", "--dir", "ru-pl"], russian, env),
        ]
        # One run of each per round, so that a change of the machine's load
        # between rounds falls on all of them alike; the best of each counts.
        cpu = [float("inf")] * len(runs)
        for _ in range(a.runs):
            for i, (_, cmd, text, run_env) in enumerate(runs):
                cpu[i] = min(cpu[i], cpu_of(cmd, text, run_env)[0])
        rows = [(name, cpu[i], len(text.split())) for i, (name, _, text, _) in enumerate(runs)]
    reference = rows[0][1]
    print(f"{'':28} {'CPU s':>8} {'words':>8} {'words/CPU s':>12} {'share of Apertium':>18}")
    for name, cpu, words in rows:
        print(f"{name:28} {cpu:8.2f} {words:8d} {words / cpu:12.0f} {cpu / reference:18.2f}")


if __name__ == "__main__":
    main()
