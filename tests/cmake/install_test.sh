#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder $2 with cmake $1 into a fresh prefix, checks what
# is there, and looks a word up with the installed tool alone: no folder
# variable set, the dictionaries found beside the executable.
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/pramik2-tool share/doc/pramik2/COPYING share/doc/pramik2/NOTICE \
         share/pramik2/ruspol2.sg share/pramik2/polrus2.sg share/pramik2/rus2.so share/pramik2/pol2.so \
         share/pramik2/ruspol2.snw share/pramik2/polrus2.snw \
         share/pramik2/ruspol2.sg.lix share/pramik2/polrus2.sg.lix share/pramik2/rus2.so.lix share/pramik2/pol2.so.lix; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
cd "$prefix"
env -u PRAMIK2_PROGRAM_DIR PRAMIK2_DATA_DIR="$prefix/data" PRAMIK2_CONFIG_DIR="$prefix/config" \
  bin/pramik2-tool lookup --lang ru книга

# The add-in library finds the installed dictionaries from lib/pramik2 by itself.
[ -f "$prefix/lib/pramik2/Prm2Comm.so" ] || { echo "not installed: lib/pramik2/Prm2Comm.so"; exit 1; }
printf 'Книга в столе.\n' > "$prefix/document.txt"
env -u PRAMIK2_PROGRAM_DIR PRAMIK2_DATA_DIR="$prefix/data" PRAMIK2_CONFIG_DIR="$prefix/config" \
  "$build/addin/addin-host" --library "$prefix/lib/pramik2/Prm2Comm.so" --dir 1 word "$prefix/document.txt"
grep -q "stole" "$prefix/document.txt" || { echo "the installed add-in did not translate:"; cat "$prefix/document.txt"; exit 1; }

# The LibreOffice extension (built where the office's SDK is) lies beside it
# and names the installed library.
if [ -f "$build/addin-program/pramik2.oxt" ]; then
  [ -f "$prefix/lib/pramik2/pramik2.oxt" ] || { echo "not installed: lib/pramik2/pramik2.oxt"; exit 1; }
  mkdir "$prefix/oxt"
  (cd "$prefix/oxt" && "$cmake" -E tar xf "$prefix/lib/pramik2/pramik2.oxt")
  grep -qx "$prefix/lib/pramik2/Prm2Comm.so" "$prefix/oxt/pramik2-library.txt" ||
    { echo "the extension names another library: $(cat "$prefix/oxt/pramik2-library.txt")"; exit 1; }
  [ -f "$prefix/oxt/pramik2.uno.so" ] || { echo "the extension has no component"; exit 1; }
fi
