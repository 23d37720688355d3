#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU seconds and megabytes of peak memory per megabyte of hostile input, as
the input doubles. A column that stays flat (seconds) or falls (memory, once
it no longer grows with the input) means cost linear in the input and memory
bounded by one utterance. The inputs:

- one long paragraph of real text without line breaks (bench/text), both
  directions, through `pramik2-tool translate`, the add-in's word worker
  (one paragraph) and its spreadsheet worker (one cell);
- a long sentence of commas, brackets nested deep, many short sentences;
- a ragged tab-separated file (rows of every width) through the add-in;
- RTF opened and saved again: a large font table, many colours and fonts
  changing every word, a long plain document.

Usage: bench/hostile_inputs.py [--build DIR] [--sizes KB,KB,...] [--golden] [--only TEXT] [--record]
(run from the project root; default build/, sizes 256,512,1024,2048 KB, the
dictionaries built into build/share/pramik2, or the golden fixture's with
--golden). Run by hand: it takes a few minutes and is never a test. With
--record the figures go into bench/quality/hostile.json, the quality
report's companion, which `bench/quality/report` prints after its own
figures: they are kept beside the translation figures and read, never
checked against a time.
"""
import argparse
import datetime
import json
import os
import subprocess
import sys
import tempfile

ap = argparse.ArgumentParser()
ap.add_argument("--build", default="build")
ap.add_argument("--sizes", default="256,512,1024,2048", help="input sizes in KB, comma-separated")
ap.add_argument("--golden", action="store_true", help="the golden fixture's dictionaries")
ap.add_argument("--only", help="only the inputs whose name holds this text")
ap.add_argument("--record", action="store_true", help="write the figures into bench/quality/hostile.json")
args = ap.parse_args()
sizes = [int(k) for k in args.sizes.split(",")]
build = args.build
tool = os.path.join(build, "tools/pramik2-tool/pramik2-tool")
host = os.path.join(build, "addin/addin-host")
rtf = os.path.join(build, "bench/pramik2-bench-rtf")
share = os.path.abspath(os.path.join(build, "tests/golden/share" if args.golden else "share/pramik2")) + "/"
for path in (tool, host, rtf):
    if not os.access(path, os.X_OK):
        sys.exit(f"no {path} (build first)")
here = os.path.dirname(os.path.abspath(__file__))
TIME = "/usr/bin/time"
if not os.access(TIME, os.X_OK):
    sys.exit(f"no {TIME} (apt-get install time)")


def real_text(language):
    with open(os.path.join(here, "text", language + ".txt"), encoding="utf-8") as f:
        return " ".join(f.read().split()) + " "


def grow(piece, size, head="", tail="\n"):
    """piece repeated to size bytes of UTF-8, between head and tail."""
    room = size - len(head.encode()) - len(tail.encode())
    n = max(1, room // len(piece.encode()))
    return head + piece * n + tail


def nested(size):
    n = max(1, size // (len("книга (".encode()) + 1))
    return "книга (" * n + ")" * n + "\n"


def ragged(size):
    # Row k holds k % 200 + 1 cells: the used range is as wide as the widest
    # row, the file stays small.
    rows, total, k = [], 0, 0
    while total < size:
        row = "\t".join(["книга"] * (k % 200 + 1)) + "\n"
        rows.append(row)
        total += len(row.encode())
        k += 1
    return "".join(rows)


RTF_HEAD = "{\\rtf1\\ansi\\deff0"


def rtf_fonts(size):
    # A font table that takes most of the file, each font used once.
    fonts, body, total, k = [], [], 0, 0
    while total < size:
        f = f"{{\\f{k}\\fcharset204 Font {k};}}"
        b = f"{{\\f{k} \\'ea\\'ed\\'e8\\'e3\\'e0 }}"
        fonts.append(f)
        body.append(b)
        total += len(f) + len(b)
        k += 1
    return RTF_HEAD + "{\\fonttbl" + "".join(fonts) + "}" + "".join(body) + "\\par}"


def rtf_colours(size):
    # As many colours as fonts, and every word in another pair of them.
    n = max(1, size // 80)
    colours = "".join(f"\\red{k % 256}\\green{k // 256 % 256}\\blue{k // 65536 % 256};" for k in range(n))
    fonts = "".join(f"{{\\f{k}\\fcharset238 F{k};}}" for k in range(n))
    body = "".join(f"{{\\f{k}\\cf{k}\\b{k % 2} s\\'b3owo }}" for k in range(n))
    return RTF_HEAD + "{\\fonttbl" + fonts + "}{\\colortbl;" + colours + "}" + body + "\\par}"


def rtf_plain(size):
    par = "\\'ca\\'ed\\'e8\\'e3\\'e0 \\'e2 \\'f1\\'f2\\'ee\\'eb\\'e5.\\par\n"
    return grow(par, size, head=RTF_HEAD + "{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 ", tail="}")


ru, pl = real_text("ru"), real_text("pl")
# name: (program, direction, input of a size in bytes)
inputs = {
    "paragraph ru-pl (translate)": ("translate", "ru-pl", lambda s: grow(ru, s)),
    "paragraph pl-ru (translate)": ("translate", "pl-ru", lambda s: grow(pl, s)),
    "paragraph ru-pl (add-in word)": ("word", "ru-pl", lambda s: grow(ru, s)),
    "paragraph pl-ru (add-in word)": ("word", "pl-ru", lambda s: grow(pl, s)),
    "one cell ru-pl (add-in excel)": ("excel", "ru-pl", lambda s: grow(ru, s)),
    "one cell pl-ru (add-in excel)": ("excel", "pl-ru", lambda s: grow(pl, s)),
    "commas (translate)": ("translate", "ru-pl", lambda s: grow("книга, ", s, tail="стол.\n")),
    "nested brackets (translate)": ("translate", "ru-pl", nested),
    "many sentences (add-in word)": ("word", "ru-pl", lambda s: grow("Книга в столе. ", s)),
    "ragged rows (add-in excel)": ("excel", "ru-pl", ragged),
    "RTF font table (open, save)": ("rtf", "", rtf_fonts),
    "RTF colours, fonts (open, save)": ("rtf", "", rtf_colours),
    "RTF plain text (open, save)": ("rtf", "", rtf_plain),
}


def run(kind, direction, text):
    """CPU seconds, peak resident MB and MB of input of one whole process."""
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, PRAMIK2_PROGRAM_DIR=share, PRAMIK2_DATA_DIR=tmp, PRAMIK2_CONFIG_DIR=tmp)
        data = text.encode("cp1251" if kind == "rtf" else "utf-8")
        stdin = subprocess.DEVNULL
        if kind == "translate":
            cmd, stdin = [tool, "translate", "--dir", direction], subprocess.PIPE
        else:
            doc = os.path.join(tmp, "doc.rtf" if kind == "rtf" else "doc.txt")
            with open(doc, "wb") as f:
                f.write(data)
            if kind == "rtf":
                cmd = [rtf, doc]
            else:
                cmd = [host, "--dir", "1" if direction == "ru-pl" else "2", kind, doc]
        # Through time(1): a child of this process would count this
        # process's own memory before its exec as its peak.
        figures = os.path.join(tmp, "time")
        cmd = [TIME, "-f", "%U %S %M", "-o", figures] + cmd
        p = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
        if stdin == subprocess.PIPE:
            p.stdin.write(data)
            p.stdin.close()
        err = p.stderr.read()
        if p.wait() != 0:
            sys.exit(f"{' '.join(cmd[5:8])} failed: {err.decode(errors='replace')[:200]}")
        with open(figures) as f:
            user, system, peak_kb = f.read().split()[-3:]
        return float(user) + float(system), int(peak_kb) / 1024, len(data) / 2**20


starts = {"translate": "книга\n", "word": "книга\n", "excel": "книга\n", "rtf": RTF_HEAD + " x}"}
print(f"dictionaries: {share}")
print(f"{'input':34} {'size':>8} {'s/MB':>7} {'MB/MB':>7} {'peak MB':>8}  (less a start-up run's)")
rows = []
for name, (kind, direction, make) in inputs.items():
    if args.only and args.only not in name:
        continue
    base_cpu, base_mem, _ = run(kind, direction or "ru-pl", starts[kind])
    for kb in sizes:
        cpu, mem, mb = run(kind, direction, make(kb * 1024))
        print(f"{name:34} {kb:>6}KB {(cpu - base_cpu) / mb:7.2f} {(mem - base_mem) / mb:7.1f} {mem:8.1f}",
              flush=True)
        rows.append({"input": name, "kb": kb, "s_per_mb": round((cpu - base_cpu) / mb, 2),
                     "mb_per_mb": round((mem - base_mem) / mb, 1), "peak_mb": round(mem, 1)})
if args.record:
    record = {
        "about": "CPU seconds and megabytes of peak memory per megabyte of hostile input (less a start-up "
                 "run's), as the input doubles, recorded by bench/hostile_inputs.py --record; a flat s/MB "
                 "column is cost linear in the input. Figures to read, never a timed check.",
        "recorded": datetime.date.today().isoformat(),
        "dictionaries": "golden fixture" if args.golden else "built",
        "cpus": os.cpu_count(),
        "rows": rows,
    }
    path = os.path.join(here, "quality", "hostile.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(record, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"recorded in {path}")
