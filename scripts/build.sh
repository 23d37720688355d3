#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (or $PRAMIK2_BUILD_DIR) with all cores:
# everything, or the targets named (scripts/run.sh: pramik2_programs, what
# the install step installs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PRAMIK2_BUILD_DIR:-$root/build}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PRAMIK2_CMAKE_ARGS:-}
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" --parallel "${PRAMIK2_JOBS:-$(nproc)}" ${targets[@]+"${targets[@]}"}
