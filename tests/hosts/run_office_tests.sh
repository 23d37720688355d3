#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs groups of the LibreOffice host tests against the real office, as an
# unprivileged user with a private profile and private add-in folders under
# WORK. Skipped (exit 77, with the reason) where the office, its Python
# bridge or the built extension is missing.
#   run_office_tests.sh OXT PROGRAM_DIR WORK GROUP...
oxt=$1 program=$2 work=$3
shift 3
skip() { echo "SKIP: $*"; exit 77; }
command -v unopkg >/dev/null 2>&1 || skip "LibreOffice's unopkg is not installed"
/usr/bin/python3 -c "import uno" 2>/dev/null || skip "the office's Python bridge is not installed (python3-uno)"
[ -f "$oxt" ] || skip "the extension was not built ($oxt): the LibreOffice SDK is missing"
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/run_as_test_user.sh" "$work" env PRAMIK2_PROGRAM_DIR="$program" PRAMIK2_DATA_DIR="$work/data" \
  PRAMIK2_CONFIG_DIR="$work/config" /usr/bin/python3 "$here/office_tests.py" --oxt "$oxt" --work "$work" "$@"
