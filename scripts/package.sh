#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package pramik2_<version>_amd64.deb: what the install
# step installs is built first (into build/ or $PRAMIK2_BUILD_DIR, as
# scripts/run.sh builds it), then CPack installs it into /usr in a staging
# folder and packs it. The package is written into DIR (default: the build
# folder), and its path is printed last.
#   bash scripts/package.sh [DIR]
# Needs dpkg-shlibdeps (Debian package dpkg-dev) for the Depends field.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PRAMIK2_BUILD_DIR:-$root/build}
out=$(mkdir -p "${1:-$build}" && cd "${1:-$build}" && pwd)
command -v dpkg-shlibdeps >/dev/null || { echo "package: dpkg-shlibdeps is missing (bash scripts/deps.sh dpkg-dev)" >&2; exit 1; }
"$root/scripts/build.sh" --no-tests pramik2_programs
work="$build/package"
rm -rf "$work"
(cd "$build" && cpack -G DEB -B "$work" >"$build/package.log" 2>&1) ||
  { cat "$build/package.log" >&2; echo "package: cpack failed" >&2; exit 1; }
deb=$(find "$work" -maxdepth 1 -name 'pramik2_*.deb')
[ -n "$deb" ] || { cat "$build/package.log" >&2; echo "package: cpack wrote no package" >&2; exit 1; }
mv -f "$deb" "$out/"
echo "$out/$(basename "$deb")"
