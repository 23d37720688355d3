#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The extension's menus in a visible office on a private X display, as the
# unprivileged test user (see office_gui_check.py). Run by hand: the office
# with its windows (Debian libreoffice-writer and libreoffice-calc, not the
# -nogui ones) and Xvfb must be there.
#   office_gui_check.sh OFFICE_PROGRAM_DIR BUILD_DIR SHOTS_DIR
# OFFICE_PROGRAM_DIR: the folder of that office's soffice and unopkg,
# normally /usr/lib/libreoffice/program. The screenshots are copied to
# SHOTS_DIR.
# On a machine that keeps the -nogui office for everyone else, the office
# with windows can be unpacked (apt-get download libreoffice-core
# libreoffice-writer libreoffice-calc; dpkg-deb -x each over a copy of
# /usr/lib/libreoffice) and put in place for this check alone, in a mount
# namespace of its own (as root):
#   unshare -m sh -c 'mount --bind COPY/libreoffice /usr/lib/libreoffice &&
#     sh tests/hosts/office_gui_check.sh /usr/lib/libreoffice/program build SHOTS'
set -e
program=$1 build=$2 shots=$3
[ -x "$program/soffice" ] || { echo "no office at $program"; exit 2; }
[ -f "$program/libvclplug_genlo.so" ] || { echo "the office at $program has no windows (a -nogui office)"; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
# The shots are written in the work folder (removed at the end) and passed
# out through a folder the test user may write to.
out=$(mktemp -d /tmp/pramik2-gui-shots.XXXXXX)
chmod 777 "$out"
status=0
sh "$here/run_as_test_user.sh" office-gui --stage oxt="$build/addin-program/pramik2.oxt" \
  --stage lib="$build/addin-program/Prm2Comm.so" --stage share="$build/tests/golden/share" \
  --stage scripts="$here" -- env PATH="$program:$PATH" PRAMIK2_ADDIN_LIBRARY={lib} PRAMIK2_PROGRAM_DIR={share}/ \
  PRAMIK2_DATA_DIR={work}/data PRAMIK2_CONFIG_DIR={work}/config \
  /usr/bin/python3 {scripts}/office_gui_check.py --oxt {oxt} --work {work} --shots "$out" || status=$?
cp "$out"/*.png "$shots"/ 2>/dev/null || true
rm -rf "$out"
exit $status
