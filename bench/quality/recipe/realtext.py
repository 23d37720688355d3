#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the real-text corpus from the office suite's help, translated by people into Polish and into
Russian, paired through the structure of the help pages: the same page and the same paragraph id.

    bench/quality/recipe/realtext.py [--debs FOLDER] [--pairs N]

Downloads libreoffice-help-pl and libreoffice-help-ru with `apt-get download` into FOLDER (default: a
temporary folder; .deb files already there are used as they are), unpacks only their help pages from
`dpkg-deb --fsys-tarfile`, and writes corpus/realtext/pl-ru.tsv and the package versions in
corpus/realtext/SOURCES.tsv. Nothing is installed.

What is kept: the text of every paragraph, list item, table cell and heading that has an id (par_id…,
hd_id…) in the same page of both languages, read as a reader sees it (hidden text for other systems left
out), one line each; not program code or formulas; with at least four words; at most 600 characters; the
Russian in Cyrillic and neither side left in English (the help falls back to English where a paragraph is
not translated); the two sides' lengths within a factor of two of each other. An id that occurs more than
once in a page is paired by its occurrence. Pairs are deduplicated on either side. A fixed pseudo-random
choice by hash of --pairs of them makes the corpus (a rerun on the same package versions gives the same
file); ids are numbered in that order, the odd ones are the working half and the even ones the checking half.
"""
import argparse
import glob
import hashlib
import html.parser
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
QUALITY = os.path.dirname(HERE)
PACKAGES = {"pl": "libreoffice-help-pl", "ru": "libreoffice-help-ru"}

# Elements whose text is program code, formulas or pictures, not prose.
CODE_CLASSES = {"code", "codeintable", "smathcode", "bascode", "pycode", "image", "example", "exampleintable"}
TEXT_TAGS = {"p", "h1", "h2", "h3", "h4", "h5", "h6"}
VOID_TAGS = {"br", "img", "input", "meta", "link", "hr", "embed", "area", "base", "col", "source", "wbr"}
CYRILLIC = re.compile(r"[\u0400-\u04ff]")
WORD = re.compile(r"[^\W\d_]+")
# English function words: a paragraph full of them is the untranslated English fallback.
ENGLISH = {"the", "and", "of", "is", "are", "you", "your", "with", "this", "that", "for", "from", "which",
           "can", "will", "to", "be", "an", "or", "on", "by", "if", "it", "in", "as", "at", "not"}
MIN_WORDS = 4
MAX_CHARS = 600


class Page(html.parser.HTMLParser):
    """The visible text of the elements with a paragraph or heading id, in page order: [(id, kind, text)]."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.items = []
        self.stack = []  # (tag, hidden, collecting index or None)
        self.current = None  # [id, kind, parts, depth]

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        hidden = "hidden" in attrs or bool(self.stack and self.stack[-1][1])
        if tag in VOID_TAGS:
            if tag == "br" and self.current is not None and not hidden:
                self.current[2].append(" ")
            return
        self.stack.append((tag, hidden))
        pid = attrs.get("id") or ""
        if self.current is None and tag in TEXT_TAGS and re.match(r"(par|hd)_id", pid):
            classes = set((attrs.get("class") or "").split())
            kind = "heading" if tag.startswith("h") and tag != "p" or pid.startswith("hd_") else "paragraph"
            if "tablecontentintable" in classes or "paragraphintable" in classes or "tableheadintable" in classes:
                kind = "table"
            elif "listitem" in classes or "ol_item" in classes or "ul_item" in classes:
                kind = "list"
            code = bool(classes & CODE_CLASSES)
            self.current = [pid, kind, [], len(self.stack), code]

    def handle_endtag(self, tag):
        if tag in VOID_TAGS:
            return
        # Close up to the matching tag (the pages are well formed, but a stray end tag must not unbalance).
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i][0] == tag:
                if self.current is not None and i + 1 <= self.current[3]:
                    pid, kind, parts, _, code = self.current
                    if not code:
                        self.items.append((pid, kind, " ".join("".join(parts).split())))
                    self.current = None
                del self.stack[i:]
                return

    def handle_data(self, data):
        if self.current is not None and not (self.stack and self.stack[-1][1]):
            self.current[2].append(data)


def page_items(path):
    p = Page()
    with open(path, encoding="utf-8") as f:
        p.feed(f.read())
    p.close()
    out, seen = {}, {}
    for pid, kind, text in p.items:
        n = seen[pid] = seen.get(pid, 0) + 1
        out[(pid, n)] = (kind, text)
    return out


def english(text):
    words = [w.casefold() for w in WORD.findall(text)]
    return bool(words) and sum(w in ENGLISH for w in words) >= max(2, len(words) // 8)


def usable(pl, ru):
    for text in (pl, ru):
        if len(text) > MAX_CHARS or len(WORD.findall(text)) < MIN_WORDS or english(text):
            return False
    letters_ru = [c for c in ru if c.isalpha()]
    if sum(bool(CYRILLIC.match(c)) for c in letters_ru) < len(letters_ru) / 2:
        return False
    if CYRILLIC.search(pl):
        return False
    return 0.5 <= len(pl) / len(ru) <= 2.0


def stable_rank(*parts):
    return hashlib.sha1("\x1f".join(parts).encode("utf-8")).hexdigest()


def unpack(deb, root):
    """Only the help pages of the package (dpkg-deb -x would unpack everything)."""
    os.makedirs(root)
    tar = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", deb], stdout=subprocess.PIPE)
    subprocess.run(["tar", "-x", "-C", root, "--wildcards", "*/help/*/text/*.html"], stdin=tar.stdout,
                   check=True)
    tar.stdout.close()
    if tar.wait() != 0:
        sys.exit(f"{deb}: dpkg-deb failed")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--debs", help="folder for the downloaded packages (kept)")
    ap.add_argument("--pairs", type=int, default=2400, help="pairs in the corpus (half working, half checking)")
    args = ap.parse_args()

    tmp = tempfile.TemporaryDirectory()
    debs = args.debs or tmp.name
    os.makedirs(debs, exist_ok=True)
    have = {os.path.basename(p).split("_")[0] for p in glob.glob(os.path.join(debs, "*.deb"))}
    missing = [p for p in PACKAGES.values() if p not in have]
    if missing:
        subprocess.run(["apt-get", "download", *missing], cwd=debs, check=True)

    sources, roots = [], {}
    for lang, name in PACKAGES.items():
        deb = sorted(glob.glob(os.path.join(debs, f"{name}_*.deb")))
        if not deb:
            sys.exit(f"{name}: no package downloaded")
        version = subprocess.run(["dpkg-deb", "-f", deb[-1], "Version"], check=True, capture_output=True,
                                 text=True).stdout.strip()
        sources.append((name, version))
        root = os.path.join(tmp.name, "x", lang)
        unpack(deb[-1], root)
        found = glob.glob(os.path.join(root, "usr", "share", "libreoffice", "help", lang, "text"))
        if not found:
            sys.exit(f"{deb[-1]}: no help pages for {lang}")
        roots[lang] = found[0]

    pages = sorted(os.path.relpath(p, roots["pl"]) for p in glob.glob(os.path.join(roots["pl"], "**", "*.html"),
                                                                        recursive=True))
    candidates = []  # (rank, page, id, kind, pl, ru)
    for page in pages:
        ru_path = os.path.join(roots["ru"], page)
        if not os.path.exists(ru_path):
            continue
        pl_items, ru_items = page_items(os.path.join(roots["pl"], page)), page_items(ru_path)
        for key in sorted(set(pl_items) & set(ru_items)):
            (kind, pl), (_, ru) = pl_items[key], ru_items[key]
            if usable(pl, ru):
                pid = key[0] if key[1] == 1 else f"{key[0]}.{key[1]}"
                candidates.append((stable_rank(page, pid, pl), page, pid, kind, pl, ru))

    seen_pl, seen_ru, chosen = set(), set(), []
    for c in sorted(candidates):
        if c[4] in seen_pl or c[5] in seen_ru:
            continue
        seen_pl.add(c[4])
        seen_ru.add(c[5])
        chosen.append(c)
    total = len(chosen)
    chosen = chosen[:args.pairs]

    out = os.path.join(QUALITY, "corpus", "realtext")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "pl-ru.tsv"), "w", encoding="utf-8") as f:
        f.write("# id\tmodule\tkind\tpage#element\tpolish\trussian\n")
        for i, (_, page, pid, kind, pl, ru) in enumerate(chosen, 1):
            module = page.split(os.sep)[0]
            f.write(f"rt{i:04d}\t{module}\t{kind}\t{page}#{pid}\t{pl}\t{ru}\n")
    with open(os.path.join(out, "SOURCES.tsv"), "w", encoding="utf-8") as f:
        f.write("# package\tversion\n")
        for name, version in sources:
            f.write(f"{name}\t{version}\n")
    print(f"realtext: {len(chosen)} pairs of {total} usable from {len(pages)} pages")


if __name__ == "__main__":
    main()
