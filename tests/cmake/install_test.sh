#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder $2 with cmake $1 into a fresh prefix and checks
# the installed tree as a user meets it (tests/packaging/check_installed.sh:
# its files, menu entries naming this prefix, the installed tool and browser
# host translating on their own); then the build's add-in host drives the
# installed add-in library, which finds the installed dictionaries by itself.
set -eu
cmake=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
env -u PRAMIK2_PROGRAM_DIR PRAMIK2_DATA_DIR="$prefix/data" PRAMIK2_CONFIG_DIR="$prefix/config" \
  bin/pramik2-tool lookup --lang ru книга | grep -q "książka" || { echo "the installed tool did not find книга"; exit 1; }

printf 'Книга в столе.\n' > "$prefix/document.txt"
env -u PRAMIK2_PROGRAM_DIR PRAMIK2_DATA_DIR="$prefix/data" PRAMIK2_CONFIG_DIR="$prefix/config" \
  "$build/addin/addin-host" --library "$prefix/lib/pramik2/Prm2Comm.so" --dir 1 word "$prefix/document.txt"
grep -q "stole" "$prefix/document.txt" || { echo "the installed add-in did not translate:"; cat "$prefix/document.txt"; exit 1; }
# The office extension, where the build made it (the office's SDK was there).
if [ -f "$build/addin-program/pramik2.oxt" ] && [ ! -f "$prefix/lib/pramik2/pramik2.oxt" ]; then
  echo "not installed: lib/pramik2/pramik2.oxt"
  exit 1
fi
bash "$here/../packaging/check_installed.sh" "$prefix" "$prefix"
