#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree as a user meets it: its files are there, the menu
# entries, the office extension and the browsers' manifests name the programs
# of that install, and the installed tool and browser host translate when
# started from another folder with none of the program's variables set.
#   check_installed.sh ROOT PREFIX
# ROOT is where the tree lies now, PREFIX the prefix it was installed for
# (the same for `cmake --install --prefix P`; /usr for a package unpacked
# into ROOT/..).
set -euo pipefail
root=$(cd "$1" && pwd)
prefix=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-installed.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# A path the tree names, where it lies now.
here() { printf '%s\n' "$root${1#"$prefix"}"; }

for f in bin/pramik2-tool bin/Pramik2 lib/pramik2/Konfigurator lib/pramik2/Prm2Comm.so lib/pramik2/pramik2-browser-host \
         share/pramik2/ruspol2.sg share/pramik2/polrus2.sg share/pramik2/rus2.so share/pramik2/pol2.so \
         share/pramik2/ruspol2.snw share/pramik2/polrus2.snw share/pramik2/ruspol2.sg.lix share/pramik2/rus2.so.lix \
         share/pramik2/pomoc/pramik2.html share/pramik2/browser/manifest.json share/pramik2/pramik2.xpi \
         share/applications/pramik2.desktop share/applications/pramik2-konfigurator.desktop \
         share/icons/hicolor/scalable/apps/pramik2.svg share/icons/hicolor/scalable/apps/pramik2-konfigurator.svg \
         share/man/man1/pramik2-tool.1.gz share/man/man1/Pramik2.1.gz share/doc/pramik2/NOTICE; do
  [ -f "$root/$f" ] || fail "not installed: $f"
done

# The menu entries start the programs of this install.
for entry in pramik2:bin/Pramik2 pramik2-konfigurator:lib/pramik2/Konfigurator; do
  file="$root/share/applications/${entry%%:*}.desktop"
  [ -f "$file" ] || continue
  exec=$(sed -n 's/^Exec=//p' "$file" | head -n 1)
  [ "$exec" = "$prefix/${entry#*:}" ] || fail "${entry%%:*}.desktop: Exec=$exec, not $prefix/${entry#*:}"
  [ -x "$(here "$exec")" ] || fail "${entry%%:*}.desktop: $exec is not an installed program"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$file" || fail "${entry%%:*}.desktop is not a valid menu entry"
  fi
done

# The office extension names the installed add-in library.
oxt="$root/lib/pramik2/pramik2.oxt"
if [ -f "$oxt" ]; then
  named=$(python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("pramik2-library.txt").decode().strip())' "$oxt")
  [ "$named" = "$prefix/lib/pramik2/Prm2Comm.so" ] || fail "pramik2.oxt names $named"
fi

# The browsers' manifests, where the tree has them (the Debian package).
for manifest in "$root/lib/mozilla/native-messaging-hosts/org.pramik2.translator.json" \
                "$root/../etc/chromium/native-messaging-hosts/org.pramik2.translator.json"; do
  [ -e "$manifest" ] || [ -L "$manifest" ] || continue
  if [ -L "$manifest" ]; then manifest=$(here "$(readlink "$manifest")"); fi
  host=$(python3 -c 'import json, sys; m = json.load(open(sys.argv[1])); assert m["name"] == "org.pramik2.translator" and m["type"] == "stdio"; print(m["path"])' "$manifest") ||
    fail "$manifest is no manifest of the host"
  [ "${host:-}" = "$prefix/lib/pramik2/pramik2-browser-host" ] || fail "$manifest names ${host:-nothing}"
done

# The manual pages read without a warning.
if command -v man >/dev/null; then
  for page in Pramik2 pramik2-tool; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null) ||
      fail "man cannot show the page of $page"
    [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
  done
fi

# The installed programs, from another folder, on their own.
cd "$work"
clean=(env -u PRAMIK2_PROGRAM_DIR PRAMIK2_DATA_DIR="$work/data" PRAMIK2_CONFIG_DIR="$work/config")
out=$(printf 'Книга лежит на столе.\n' | "${clean[@]}" "$root/bin/pramik2-tool" translate --dir ru-pl) ||
  fail "the installed tool failed"
[[ "$out" == *"Książka leży na stole"* ]] || fail "the installed tool translated: $out"
out=$(printf 'Książka leży na stole.\n' | "${clean[@]}" "$root/bin/pramik2-tool" translate --dir pl-ru) ||
  fail "the installed tool failed"
[[ "$out" == *"Книга лежит на столе"* ]] || fail "the installed tool translated: $out"
answer=$(python3 - "$root/lib/pramik2/pramik2-browser-host" "$work" <<'PY'
import json, os, struct, subprocess, sys
host, work = sys.argv[1:3]
env = {k: v for k, v in os.environ.items() if k != "PRAMIK2_PROGRAM_DIR"}
env.update(PRAMIK2_DATA_DIR=work + "/data", PRAMIK2_CONFIG_DIR=work + "/config")
body = json.dumps({"id": 1, "dir": "ru-pl", "units": ["Книга лежит на столе."]}).encode()
p = subprocess.run([host, "chrome-extension://test/"], input=struct.pack("<I", len(body)) + body,
                   capture_output=True, env=env, timeout=120)
n, = struct.unpack("<I", p.stdout[:4])
print(json.loads(p.stdout[4:4 + n]))
PY
) || fail "the installed browser host did not answer"
[[ "$answer" == *"Książka leży na stole"* ]] || fail "the installed browser host answered: $answer"

[ "$failures" -eq 0 ] && echo "installed tree in $root (for $prefix): every check passed"
exit $((failures > 0))
