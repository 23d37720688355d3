#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program that starts the office, as the unprivileged test user
# when run as root, in a private work folder under /tmp (its home and
# temporary folder) holding copies of what it reads. Skipped (exit 77, with
# the reason) where the office is missing.
#   run_as_test_user.sh NAME [--stage KEY=PATH]... -- PROGRAM ARGUMENTS...
# (see unprivileged.py: {KEY} in the command is the copy of PATH).
command -v soffice >/dev/null 2>&1 || { echo "SKIP: LibreOffice is not installed (soffice not found)"; exit 77; }
exec /usr/bin/python3 "$(dirname "$0")/unprivileged.py" "$@"
