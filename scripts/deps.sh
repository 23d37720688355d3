#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, and those named as
# arguments, only those that are missing. ccache keeps compiled objects between
# builds; npm installs the frequency lists of one measuring test
# (scripts/freq-lists.sh).
set -euo pipefail
packages=(g++ cmake ninja-build make pkg-config xz-utils libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n xvfb desktop-file-utils
  # the global hot key grabs its key through the X connection; xdotool presses it in the tests
  libxcb1-dev xdotool python3 clang-format ccache
  # the LibreOffice extension: the office's SDK builds it, the host tests
  # drive Writer and Calc through the office's Python bridge
  libreoffice-dev libreoffice-writer-nogui libreoffice-calc-nogui python3-uno
  # the browser the page add-in is tested in, with its native messaging
  chromium
  firefox-esr
  "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node.js package of its own may bring npm; Debian's comes as a package.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
