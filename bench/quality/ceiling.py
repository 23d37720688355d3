#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The ceiling of the real-text corpus: what a careful human translation scores against the corpus's
references, beside what the translator scores on the same paragraphs.

    bench/quality/ceiling.py [--tool build/tools/pramik2-tool/pramik2-tool] [--mode 0]

Both sides of the real-text corpus are translations from a third language, so a reference is one of many right
wordings and no output reaches 100. corpus/realtext/ceiling.tsv holds a translation made by hand, with care and
without looking at the other side, of 40 paragraphs of the checking half in each direction (every thirtieth
checking paragraph); this prints the corpus chrF of that translation and of the tool's output against the same
references, so the tool's figure can be read against what a person reaches."""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import scoring  # noqa: E402


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


def corpus_chrf(pairs):
    c = scoring.ChrF()
    for hyp, ref in pairs:
        c.add(scoring.ChrF.stats(scoring.normalise(hyp), scoring.normalise(ref)))
    return c.score()


def translate(tool, direction, mode, sources):
    home = tempfile.mkdtemp(prefix="ceiling-")
    env = dict(os.environ, PRAMIK2_DATA_DIR=home, PRAMIK2_CONFIG_DIR=home)
    p = subprocess.run([tool, "translate", "--dir", direction, "--mode", str(mode)], env=env, capture_output=True,
                       input="".join(s + "\n" for s in sources).encode("utf-8"), timeout=600)
    lines = p.stdout.decode("utf-8", "replace").split("\n")[:len(sources)]
    if p.returncode != 0 or len(lines) != len(sources):
        sys.exit(f"translate --dir {direction} failed: {p.stderr.decode('utf-8', 'replace')[:300]}")
    return lines


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--tool", default=os.path.join(root, "build", "tools", "pramik2-tool", "pramik2-tool"))
    ap.add_argument("--mode", type=int, default=0)
    args = ap.parse_args()
    corpus = {r[0]: r for r in read_rows(os.path.join(HERE, "corpus", "realtext", "pl-ru.tsv"))}
    ceiling = read_rows(os.path.join(HERE, "corpus", "realtext", "ceiling.tsv"))
    missing = [r[0] for r in ceiling if r[0] not in corpus]
    if missing:
        sys.exit(f"ceiling rows not in the corpus: {', '.join(missing)}")
    print(f"{len(ceiling)} paragraphs of the real-text checking half, corpus chrF against the reference")
    print("direction  careful human  translator")
    for direction, src, ref, human in (("ru-pl", 5, 4, 1), ("pl-ru", 4, 5, 2)):
        sources = [corpus[r[0]][src] for r in ceiling]
        refs = [corpus[r[0]][ref] for r in ceiling]
        tool = translate(args.tool, direction, args.mode, sources)
        print(f"{direction:9}  {corpus_chrf(zip((r[human] for r in ceiling), refs)):13.2f}  "
              f"{corpus_chrf(zip(tool, refs)):10.2f}")


if __name__ == "__main__":
    main()
