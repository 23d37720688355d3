#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry written when installing (cmake/InstallDesktopEntry.cmake)
# names the program under the install's prefix, whatever characters the
# prefix holds: read back as the desktop reads an Exec key (the string's
# escapes, then the quoting of the command line, then %%), it is the path.
# DESTDIR moves the file, not the path it names.
#   desktop_entry_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-entry.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
for prefix in "/opt/pramik2" "$work/My Programs" "$work/a\$b\"c%e\`f's;x" "$work/tab	here"; do
  stage="$work/stage"
  rm -rf "$stage"
  DESTDIR="$stage" "$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPRAMIK2_ENTRY_TEMPLATE="$source/configurator/pramik2-konfigurator.desktop.in" \
    -DPRAMIK2_ENTRY_OUTPUT="$work/out/pramik2-konfigurator.desktop" \
    -DPRAMIK2_ENTRY_PROGRAM=lib/pramik2/Konfigurator -DPRAMIK2_ENTRY_DESTINATION=share/applications \
    -P "$source/cmake/InstallDesktopEntry.cmake"
  entry="$stage$prefix/share/applications/pramik2-konfigurator.desktop"
  if [ ! -f "$entry" ]; then
    echo "FAIL ($prefix): no entry at $entry"
    failures=$((failures + 1))
    continue
  fi
  read_back=$(python3 - "$entry" <<'PY'
import sys
line = next(l[5:] for l in open(sys.argv[1], encoding="utf-8").read().split("\n") if l.startswith("Exec="))
# The string value's escapes.
value, i = "", 0
while i < len(line):
    if line[i] == "\\" and i + 1 < len(line):
        value += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(line[i + 1], "\\" + line[i + 1])
        i += 2
    else:
        value += line[i]
        i += 1
# The command line: one argument, quoted or not.
if value.startswith('"'):
    assert value.endswith('"') and len(value) >= 2, value
    inner, arg, i = value[1:-1], "", 0
    while i < len(inner):
        if inner[i] == "\\":
            assert inner[i + 1] in '"`$\\', inner
            arg += inner[i + 1]
            i += 2
        else:
            assert inner[i] not in '"`$\\', inner
            arg += inner[i]
            i += 1
else:
    assert not any(c in value for c in " \t\n\"'\\><~|&;$*?#()`"), value
    arg = value
print(arg.replace("%%", "%"), end="")
PY
) || read_back="(unreadable)"
  if [ "$read_back" != "$prefix/lib/pramik2/Konfigurator" ]; then
    echo "FAIL ($prefix): the entry starts '$read_back' ($(grep '^Exec=' "$entry"))"
    failures=$((failures + 1))
  fi
  if command -v desktop-file-validate >/dev/null && ! desktop-file-validate "$entry"; then
    echo "FAIL ($prefix): not a valid entry"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "desktop entries: every prefix read back"
exit $((failures > 0))
