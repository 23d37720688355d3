#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program that starts the office, as the unprivileged test user
# when run as root, with WORK as its home and temporary folder. Skipped
# (exit 77, with the reason) where the office is missing.
#   run_as_test_user.sh WORK PROGRAM ARGUMENTS...
work=$1
shift
command -v soffice >/dev/null 2>&1 || { echo "SKIP: LibreOffice is not installed (soffice not found)"; exit 77; }
rm -rf "$work" && mkdir -p "$work/home" || exit 1
run=""
if [ "$(id -u)" -eq 0 ]; then
  id pramik2test >/dev/null 2>&1 || useradd -m pramik2test || exit 1
  chown -R pramik2test "$work"
  run="runuser -u pramik2test --"
  # Every file named on the command line must be within the test user's
  # reach (a build folder under a private home is not).
  for argument in "$@"; do
    path=${argument#*=}
    case $path in /*) ;; *) continue ;; esac
    [ -e "$path" ] || continue
    $run test -r "$path" || {
      echo "the test user pramik2test cannot read $path: build in a folder others may read"
      exit 1
    }
  done
fi
exec $run env HOME="$work/home" PRAMIK2_TEST_TMP="$work" timeout 600 "$@"
