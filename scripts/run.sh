#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds what the translator needs (the programs and
# the dictionaries, not the tests or the benchmarks) and starts it (Pramik2),
# passing the arguments on ("/transpl" starts it from Polish into Russian).
# PRAMIK2_JOBS limits the build's parallel jobs (default: every core); the
# window needs a desktop session, or `xvfb-run -a bash scripts/run.sh`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=${PRAMIK2_BUILD_DIR:-$root/build}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PRAMIK2_CMAKE_ARGS:-}
fi
# The same build folder as scripts/build.sh and scripts/test.sh: they build
# the rest later, reusing what is built here.
cmake --build "$build" --parallel "${PRAMIK2_JOBS:-$(nproc)}" --target Pramik2 pramik2_dictionaries
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Pramik2 is a desktop program and there is no desktop session here (DISPLAY is not set)." >&2
  echo "Run it from a desktop, or without one under a virtual screen: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec "$build/bin/Pramik2" "$@"
