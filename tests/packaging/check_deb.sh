#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package without installing it: its control fields, that
# every file lies under /usr (and the browser manifest's link in
# /etc/chromium), lintian's errors where lintian is installed, and the tree
# unpacked into a scratch folder (check_installed.sh: the menu entries, the
# manifests and the office extension name /usr; the tool and the browser
# host translate).
#   check_deb.sh pramik2_VERSION_amd64.deb
set -euo pipefail
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = pramik2 ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[[ "$(basename "$deb")" == "pramik2_$(field Version)_amd64.deb" ]] || fail "file name $(basename "$deb")"
depends=$(field Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libstdc++6; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done
[[ "$(field Suggests)" == *libreoffice-writer* && "$(field Suggests)" == *chromium* ]] ||
  fail "Suggests: $(field Suggests)"

# Every path under /usr, but the one link in /etc/chromium; owned by root.
contents=$(dpkg-deb --contents "$deb")
outside=$(awk '{ print $6 }' <<<"$contents" | grep -v -e '^\./usr/' -e '^\./$' -e '^\./usr/$' \
  -e '^\./etc/$' -e '^\./etc/chromium/$' -e '^\./etc/chromium/native-messaging-hosts/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
awk '{ print $2 }' <<<"$contents" | grep -qv '^root/root$' && fail "files not owned by root"
grep -q '^l.* \./etc/chromium/native-messaging-hosts/org\.pramik2\.translator\.json -> /usr/' <<<"$contents" ||
  fail "no link to the Chromium manifest in /etc/chromium"

# No maintainer script: the package needs none, and one that runs on removal
# would keep the removed package recorded ("config-files").
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -x -e './' -e './control' -e './md5sums' || true)
[ -z "$scripts" ] || fail "maintainer scripts or more in the control archive: $scripts"

if command -v lintian >/dev/null; then
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges" || true)
  [ -n "$report" ] && printf 'lintian:\n%s\n' "$report"
  grep -q '^E: ' <<<"$report" && fail "lintian reports errors"
else
  echo "lintian is not installed: its check is skipped"
fi

dpkg-deb -x "$deb" "$scratch/root"
bash "$here/check_installed.sh" "$scratch/root/usr" /usr || fail "the unpacked tree"
# The programs find every library they link on this machine.
for program in usr/bin/Pramik2 usr/bin/pramik2-tool usr/lib/pramik2/Konfigurator usr/lib/pramik2/pramik2-browser-host \
               usr/lib/pramik2/Prm2Comm.so; do
  missing=$(ldd "$scratch/root/$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program: $missing"
done

echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, $(grep -c '^-' <<<"$contents") files, installed size $(field Installed-Size) KiB"
[ "$failures" -eq 0 ] && echo "package: every check passed"
exit $((failures > 0))
