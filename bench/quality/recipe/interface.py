#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the software-interface corpora from the Polish and Russian translation catalogues (.mo) of the
Debian packages listed in packages.txt, paired through their common English message.

    bench/quality/recipe/interface.py [--debs FOLDER] [--cap N] [--heldout-cap N]

Downloads the packages with `apt-get download` into FOLDER (default: a temporary folder; .deb files
already there are used as they are), unpacks their catalogues from `dpkg-deb --fsys-tarfile`, reads every pl and ru catalogue and
writes corpus/interface/pl-ru.tsv, corpus/interface-heldout/pl-ru.tsv and the package versions in
corpus/interface/SOURCES.tsv. Nothing is installed.

What is kept: messages translated in both catalogues of a domain, one line each (no line breaks or tabs),
at most 200 characters, with at least one real word (not only placeholders), the Russian in Cyrillic,
neither translation a copy of the English. Placeholders, accelerators and markup stay as they are. For
plural messages the first form of each language is taken (the one used for 1). Pairs are deduplicated on
either side; each domain gives at most --cap pairs (a fixed pseudo-random choice by hash, so that no single
package dominates and a rerun on the same versions gives the same file). Messages whose English text also
occurs in an outside-check domain are left out of the main corpus, so the outside checks stay unseen.
"""
import argparse
import glob
import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
QUALITY = os.path.dirname(HERE)

# The outside-check domains: never in the main corpus (a versioned name such as plpgsql-15 counts too).
HELDOUT_DOMAINS = [
    "gsettings-desktop-schemas", "appstream", "git", "systemd", "gtk20", "gtk20-properties", "gstreamer-1.0",
    "glib20", "PackageKit", "make", "libc", "gnupg2", "apt", "libapt-pkg6.0", "gettext-tools", "gdk-pixbuf",
    "findutils", "Linux-PAM", "plpgsql", "tar", "shadow", "dpkg", "diffutils", "coreutils", "sed", "psmisc",
    "man-db", "bash", "software-properties", "python-apt",
]

# Messages that are not interface text: the translators' names and addresses.
SKIP_MSGIDS = {"translator-credits", "translator_credits", "Your names", "Your emails", "NAME OF TRANSLATORS",
               "EMAIL OF TRANSLATORS", "translator-credits\n"}

PLACEHOLDER = re.compile(r"%(\d+\$)?[-+ #0']*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|q|j|z|t|I64)?[diouxXeEfFgGaAcspnu%]"
                         r"|%\d+|%\(\w+\)[sd]|\{[^{}]*\}|\$\{?\w+\}?|<[^<>]*>|&\w+;")
CYRILLIC = re.compile(r"[\u0400-\u04ff]")
WORD = re.compile(r"[^\W\d_]{2,}")


def heldout_domain(domain):
    return any(domain == d or re.fullmatch(re.escape(d) + r"-\d+(\.\d+)?", domain) for d in HELDOUT_DOMAINS)


def read_mo(path):
    """The catalogue as {key: translation}: key is "context\\x04msgid" or "msgid"; plural messages give
    their singular msgid and their first translated form."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        return {}
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">" if magic == 0xDE120495 else None
    if order is None:
        raise ValueError(f"{path}: not a .mo file")
    _, count, orig_at, trans_at = struct.unpack(order + "4I", data[4:20])
    raw = []
    for i in range(count):
        olen, ooff = struct.unpack(order + "2I", data[orig_at + 8 * i:orig_at + 8 * i + 8])
        tlen, toff = struct.unpack(order + "2I", data[trans_at + 8 * i:trans_at + 8 * i + 8])
        raw.append((data[ooff:ooff + olen], data[toff:toff + tlen]))
    charset = "utf-8"
    for k, v in raw:
        if k == b"":
            m = re.search(rb"charset=([\w-]+)", v)
            if m:
                charset = m.group(1).decode("ascii")
    out = {}
    for k, v in raw:
        if not k:
            continue
        key = k.decode(charset, "replace").split("\0")[0]
        value = v.decode(charset, "replace").split("\0")[0].strip()
        if value:
            out[key] = value
    return out


def stable_rank(*parts):
    return hashlib.sha1("\x1f".join(parts).encode("utf-8")).hexdigest()


def usable(english, pl, ru):
    if english in SKIP_MSGIDS:
        return False
    for text in (english, pl, ru):
        if any(c in text for c in "\n\r\t") or len(text) > 200:
            return False
    if pl == english or ru == english:
        return False
    if not CYRILLIC.search(ru):
        return False
    if "|/|" in pl or "|/|" in ru or "$[" in ru:  # KDE scripted translations
        return False
    if english.count(";") >= 2 and english.rstrip().endswith(";"):  # desktop-file keyword lists
        return False
    for text in (pl, ru):
        if not WORD.search(PLACEHOLDER.sub(" ", text)):
            return False
    return True


def download(packages, folder):
    have = {os.path.basename(p).split("_")[0] for p in glob.glob(os.path.join(folder, "*.deb"))}
    missing = [p for p in packages if p not in have]
    if missing:
        subprocess.run(["apt-get", "download", *missing], cwd=folder, check=True)


def catalogues(root):
    """{domain: {"pl": path, "ru": path}} of one unpacked package."""
    found = {}
    for lang in ("pl", "ru"):
        for path in glob.glob(os.path.join(root, "**", lang, "LC_MESSAGES", "*.mo"), recursive=True):
            found.setdefault(os.path.basename(path)[:-3], {})[lang] = path
    return {d: v for d, v in found.items() if len(v) == 2}


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write(header + "\n")
        for row in rows:
            f.write("\t".join(row) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--debs", help="folder for the downloaded packages (kept)")
    ap.add_argument("--cap", type=int, default=40, help="pairs per domain in the main corpus")
    ap.add_argument("--heldout-cap", type=int, default=16, help="pairs per domain in the held-out file")
    args = ap.parse_args()

    packages = []
    for line in open(os.path.join(HERE, "packages.txt"), encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#"):
            held = line.startswith("heldout ")
            packages.append((line.split()[-1], held))

    tmp = tempfile.TemporaryDirectory()
    debs = args.debs or tmp.name
    os.makedirs(debs, exist_ok=True)
    download([p for p, _ in packages], debs)

    sources = []
    main_entries, held_entries = [], []  # (domain, english, pl, ru)
    held_english = set()
    for name, held in packages:
        deb = sorted(glob.glob(os.path.join(debs, f"{name}_*.deb")))
        if not deb:
            sys.exit(f"{name}: no package downloaded")
        version = subprocess.run(["dpkg-deb", "-f", deb[-1], "Version"], check=True, capture_output=True,
                                 text=True).stdout.strip()
        root = os.path.join(tmp.name, "x", name)
        os.makedirs(root)
        # Only the two languages' catalogues are unpacked (dpkg-deb -x would unpack everything).
        tar = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", deb[-1]], stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", root, "--wildcards", "--ignore-failed-read",
                        "*/pl/LC_MESSAGES/*.mo", "*/ru/LC_MESSAGES/*.mo"], stdin=tar.stdout,
                       stderr=subprocess.DEVNULL)
        tar.stdout.close()
        if tar.wait() != 0:
            sys.exit(f"{deb[-1]}: dpkg-deb failed")
        domains = catalogues(root)
        used = []
        for domain in sorted(domains):
            is_held = heldout_domain(domain)
            pl, ru = read_mo(domains[domain]["pl"]), read_mo(domains[domain]["ru"])
            if is_held:
                held_english.update(k.split("\x04")[-1] for k in pl)
                held_english.update(k.split("\x04")[-1] for k in ru)
            if is_held != held:
                continue  # an outside-check domain in a main package or the other way round: not used
            target = held_entries if held else main_entries
            for key in sorted(set(pl) & set(ru)):
                english = key.split("\x04")[-1]
                if usable(english, pl[key], ru[key]):
                    target.append((domain, english, pl[key], ru[key]))
            used.append(domain)
        sources.append((name, version, "heldout" if held else "main", ",".join(used)))

    def select(entries, cap, skip_english):
        by_domain = {}
        for e in entries:
            if e[1] not in skip_english:
                by_domain.setdefault(e[0], []).append(e)
        seen_pl, seen_ru, chosen = set(), set(), []
        for domain in sorted(by_domain):
            taken = 0
            for e in sorted(by_domain[domain], key=lambda e: stable_rank(e[0], e[1], e[2])):
                if taken == cap:
                    break
                if e[2] in seen_pl or e[3] in seen_ru:
                    continue
                seen_pl.add(e[2]), seen_ru.add(e[3])
                chosen.append(e)
                taken += 1
        return chosen

    main_rows = select(main_entries, args.cap, held_english)
    held_rows = select(held_entries, args.heldout_cap, set())
    header = "# id\tdomain\tpolish\trussian"
    write_tsv(os.path.join(QUALITY, "corpus", "interface", "pl-ru.tsv"), header,
              [(f"ui{i:04d}", d, p, r) for i, (d, _, p, r) in enumerate(main_rows, 1)])
    write_tsv(os.path.join(QUALITY, "corpus", "interface-heldout", "pl-ru.tsv"), header,
              [(f"uh{i:04d}", d, p, r) for i, (d, _, p, r) in enumerate(held_rows, 1)])
    write_tsv(os.path.join(QUALITY, "corpus", "interface", "SOURCES.tsv"),
              "# package\tversion\tuse\tdomains (catalogues with both pl and ru)", sources)
    print(f"interface: {len(main_rows)} pairs from {len({r[0] for r in main_rows})} domains; "
          f"held out: {len(held_rows)} pairs from {len({r[0] for r in held_rows})} domains")


if __name__ == "__main__":
    main()
