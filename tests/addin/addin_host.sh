#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The host program drives the loadable library over files: a plain-text
# document, tab-separated cells and an HTML page are translated in place, and
# the library registers and unregisters itself in the registry store.
# Usage: addin_host.sh HOST DICTIONARY_FOLDER WORK_FOLDER
set -eu
host=$1
share=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
export PRAMIK2_PROGRAM_DIR="$share/" PRAMIK2_DATA_DIR="$dir" PRAMIK2_CONFIG_DIR="$dir"

fail() {
    echo "$1"
    exit 1
}

printf 'Книга в столе.\n\nКнига в столе. Книга в столе.\n' >"$dir/doc.txt"
"$host" --dir 1 word "$dir/doc.txt"
[ "$(cat "$dir/doc.txt")" = "$(printf 'Książka jest w stole.\n\nKsiążka jest w stole. Książka jest w stole.')" ] ||
    fail "word: $(cat "$dir/doc.txt")"

printf 'Книга в столе.\t12\t=A1\n' >"$dir/cells.tsv"
"$host" --dir 1 excel "$dir/cells.tsv"
[ "$(cat "$dir/cells.tsv")" = "$(printf 'Książka jest w stole.\t12\t=A1')" ] || fail "cells: $(cat "$dir/cells.tsv")"

printf '<html><head><title>Книга в столе.</title></head>\n<body>\n<p>Книга в столе.</p>\n</body></html>\n' >"$dir/page.html"
"$host" --dir 1 page "$dir/page.html"
expected=$(printf '<html><head><title>Książka jest w stole.</title></head>\n<body>\n<p>Książka jest w stole.</p>\n</body></html>')
[ "$(cat "$dir/page.html")" = "$expected" ] || fail "page: $(cat "$dir/page.html")"

# A document that is not UTF-8 is refused with the reason and left as it is.
printf 'Za\277\363\263\346 g\352\234l\271 ja\237\361\n' >"$dir/cp1250.txt"
cp "$dir/cp1250.txt" "$dir/cp1250.orig"
if "$host" --dir 1 word "$dir/cp1250.txt" 2>"$dir/err"; then fail "cp1250: exit 0"; fi
grep -q 'not UTF-8' "$dir/err" || fail "cp1250: $(cat "$dir/err")"
cmp -s "$dir/cp1250.txt" "$dir/cp1250.orig" || fail "cp1250: the document changed"
if "$host" --dir 1 excel /dev/zero 2>"$dir/err"; then fail "/dev/zero: exit 0"; fi

# A sheet over the cell limit (1,000 rows, one of them 1,001 cells wide) is
# refused with the limit and what was done, and left as it is.
{
  printf 'Книга'; for _ in $(seq 1000); do printf '\tКнига'; done; printf '\n'
  for _ in $(seq 999); do printf 'Книга\n'; done
} >"$dir/wide.tsv"
cp "$dir/wide.tsv" "$dir/wide.orig"
if "$host" --dir 1 excel "$dir/wide.tsv" 2>"$dir/err"; then fail "over the cell limit: exit 0"; fi
grep -q 'ma 1 001 000 komórek.*najwyżej 1 000 000. Nic nie zostało przetłumaczone' "$dir/err" ||
  fail "over the cell limit: $(cat "$dir/err")"
cmp -s "$dir/wide.tsv" "$dir/wide.orig" || fail "over the cell limit: the sheet changed"

# A frame outside the page's folder is neither read nor written.
mkdir -p "$dir/site"
printf '<html><body><p>Книга в столе.</p></body></html>' >"$dir/outside.html"
cp "$dir/outside.html" "$dir/outside.orig"
printf '<html><frameset><frame src="../outside.html"><frame src="page.html"></frameset></html>' >"$dir/site/page.html"
"$host" --dir 1 page "$dir/site/page.html" 2>"$dir/err" || fail "frames: $(cat "$dir/err")"
cmp -s "$dir/outside.html" "$dir/outside.orig" || fail "frames: a file outside the folder changed"
grep -q 'not a file inside' "$dir/err" || fail "frames: $(cat "$dir/err")"

"$host" register || fail "register failed"
grep -q 'Prm2Comm.ZelviaComm' "$dir/HKEY_CLASSES_ROOT.reg" || fail "no class entry after registering"
"$host" unregister || fail "unregister failed"
if grep -q 'Prm2Comm.ZelviaComm' "$dir/HKEY_CLASSES_ROOT.reg"; then fail "the class entry stayed"; fi
echo ok
