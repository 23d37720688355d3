#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds what the install step installs (the
# programs, the add-in library with the office extension and the browser
# host, the dictionaries; not the tests or the benchmarks) and starts the
# translator (Pramik2), passing the arguments on ("/transpl" starts it from
# Polish into Russian); --build-only stops after the build. A new build
# folder is configured without the tests and the benchmarks (their packages
# are not needed); scripts/test.sh turns them on in the same folder later,
# reusing what is built here.
# PRAMIK2_JOBS limits the build's parallel jobs (default: every core); the
# window needs a desktop session, or `xvfb-run -a bash scripts/run.sh`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
"$root/scripts/deps.sh"
build=${PRAMIK2_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --no-tests pramik2_programs
[ "$build_only" -eq 1 ] && exit 0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Pramik2 is a desktop program and there is no desktop session here (DISPLAY is not set)." >&2
  echo "Run it from a desktop, or without one under a virtual screen: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec "$build/bin/Pramik2" "$@"
