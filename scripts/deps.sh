#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a command needs, only those that are missing,
# and never removes a package:
#
#   bash scripts/deps.sh            what the programs' build needs (run.sh)
#   bash scripts/deps.sh --tests    that and what the tests need (test.sh)
#   bash scripts/deps.sh --ci       that and what CI needs besides (.ci/run)
#   bash scripts/deps.sh PKG...     the packages named (only those, unless a
#                                   set is named too)
#   --dry-run                       says what would be installed, installs nothing
#
# An entry "a|b|cmd:c" is met by the package a or b installed, or by the
# program c on the PATH (an office installed from elsewhere); when none is
# there, a is installed. An entry starting with "?" is wanted but not needed:
# it is left out, saying so, where installing it would remove a package.
# Before anything is installed apt-get simulates it; when a package would be
# removed, nothing is installed and the script stops naming it (apt-get also
# runs with --no-remove).
set -euo pipefail

# The programs' build: everything `cmake --install` installs.
build_packages=(g++ cmake ninja-build pkg-config xz-utils qt6-base-dev
  # Qt's own dialogs in Polish
  qt6-translations-l10n
  # the global hot key grabs its key through the X connection
  libxcb1-dev
  # the office's SDK builds the LibreOffice extension (Debian's conflicts with
  # the `libreoffice` metapackage: there the build leaves the extension out)
  "?libreoffice-dev")

# The tests, on top of the build.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev python3 xvfb desktop-file-utils
  # xdotool presses the global hot key in the window tests
  xdotool
  # the host tests drive Writer and Calc through the office's Python bridge;
  # any Writer and Calc will do, the full ones or the -nogui ones
  "libreoffice-writer-nogui|libreoffice-writer|cmd:soffice"
  "libreoffice-calc-nogui|libreoffice-calc|cmd:soffice"
  python3-uno
  # the frequency lists of one measuring test (scripts/freq-lists.sh)
  "npm|cmd:npm"
  # the browsers the page add-in is tested in, with their native messaging
  chromium
  firefox-esr
)

# CI, on top of the tests: the format check, the compiler cache of its two
# builds, and the Debian package's build (dpkg-shlibdeps works out its
# dependencies).
ci_packages=(clang-format ccache dpkg-dev)

entries=()
dry_run=0
named=0
sets=0
for arg in "$@"; do
  case "$arg" in
    --tests) entries+=("${test_packages[@]}"); sets=1 ;;
    --ci) entries+=("${test_packages[@]}" "${ci_packages[@]}"); sets=1 ;;
    --dry-run) dry_run=1 ;;
    -*) echo "deps: unknown option $arg" >&2; exit 2 ;;
    *) entries+=("$arg"); named=1 ;;
  esac
done
# The build's packages unless only packages were named.
if [ "$sets" -eq 1 ] || [ "$named" -eq 0 ]; then entries=("${build_packages[@]}" "${entries[@]}"); fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
met() {
  local alternative
  local IFS='|'
  for alternative in $1; do
    case "$alternative" in
      cmd:*) command -v "${alternative#cmd:}" >/dev/null && return 0 ;;
      *) installed "$alternative" && return 0 ;;
    esac
  done
  return 1
}

needed=() optional=()
for entry in "${entries[@]}"; do
  want=${entry#\?}
  met "$want" && continue
  package=${want%%|*}
  case " ${needed[*]} ${optional[*]} " in *" $package "*) continue ;; esac
  if [ "$want" != "$entry" ]; then optional+=("$package"); else needed+=("$package"); fi
done
[ $((${#needed[@]} + ${#optional[@]})) -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $SUDO apt-get "$@"; }
# The packages apt-get would remove to install the arguments ("Remv NAME ...").
removals() {
  local out
  out=$(apt-get install -s --no-install-recommends "$@" 2>&1) || {
    printf '%s\n' "$out" >&2
    echo "deps: apt-get cannot install $*" >&2
    exit 1
  }
  printf '%s\n' "$out" | sed -n 's/^Remv \([^ ]*\).*/\1/p' | sort -u | tr '\n' ' '
}

if [ "$dry_run" -eq 0 ] || [ "$(id -u)" -eq 0 ]; then apt_get update -qq; fi
for package in ${optional[@]+"${optional[@]}"}; do
  gone=$(removals "$package")
  if [ -n "$gone" ]; then
    echo "deps: leaving out $package: installing it would remove ${gone% }" >&2
  else
    needed+=("$package")
  fi
done
[ ${#needed[@]} -eq 0 ] && exit 0
gone=$(removals "${needed[@]}")
if [ -n "$gone" ]; then
  echo "deps: installing ${needed[*]} would remove ${gone% }; nothing was installed." >&2
  echo "deps: install the missing packages yourself, choosing what to keep, and run this again." >&2
  exit 1
fi
if [ "$dry_run" -eq 1 ]; then
  echo "Would install: ${needed[*]}"
  exit 0
fi
echo "Installing: ${needed[*]}"
apt_get install -y -qq --no-install-recommends --no-remove "${needed[@]}"
