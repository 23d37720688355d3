#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs groups of the LibreOffice host tests against the real office, as an
# unprivileged user with a private profile and private add-in folders, all
# in a private work folder under /tmp holding copies of the extension, the
# library it loads, the test dictionaries and these scripts (the build
# folder may lie where that user cannot read). Skipped (exit 77, with the
# reason) where the office, its Python bridge or the built extension is
# missing, or where the machine has the add-in installed for all users.
#   run_office_tests.sh OXT LIBRARY PROGRAM_DIR NAME GROUP...
oxt=$1 library=$2 program=$3 name=$4
shift 4
skip() { echo "SKIP: $*"; exit 77; }
command -v unopkg >/dev/null 2>&1 || skip "LibreOffice's unopkg is not installed"
/usr/bin/python3 -c "import uno" 2>/dev/null || skip "the office's Python bridge is not installed (python3-uno)"
[ -f "$oxt" ] || skip "the extension was not built ($oxt): the LibreOffice SDK is missing"
# Someone else's state: an add-in installed for all users is in every fresh
# profile, the tests' private ones too, and would answer in place of the
# copy under test. Read in a scratch profile of its own.
scratch=$(mktemp -d /tmp/pramik2-shared-check.XXXXXX)
listed=$(unopkg list --shared "-env:UserInstallation=file://$scratch" 2>/dev/null | grep -c "Identifier: org.pramik2.translator$" || true)
rm -rf "$scratch"
[ "$listed" = 0 ] || skip "this machine has org.pramik2.translator installed for all users (unopkg list --shared shows it); as root, unopkg remove --shared org.pramik2.translator, then run the tests again"
here=$(cd "$(dirname "$0")" && pwd)
# The extension names the build's library inside it; the copy is named
# instead through the environment.
exec sh "$here/run_as_test_user.sh" "$name" --stage oxt="$oxt" --stage lib="$library" --stage share="$program" \
  --stage scripts="$here" -- env PRAMIK2_ADDIN_LIBRARY={lib} PRAMIK2_PROGRAM_DIR={share}/ \
  PRAMIK2_DATA_DIR={work}/data PRAMIK2_CONFIG_DIR={work}/config \
  /usr/bin/python3 {scripts}/office_tests.py --oxt {oxt} --work {work} "$@"
