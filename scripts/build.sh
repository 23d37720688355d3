#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (or $PRAMIK2_BUILD_DIR) with all cores:
# everything, or the targets named (scripts/run.sh: pramik2_programs, what
# the install step installs).
#   --tests     the tests and benchmarks are part of the build, also in a
#               folder configured without them (scripts/test.sh)
#   --no-tests  a new folder is configured without them, so that neither they
#               nor their packages are needed (scripts/run.sh); a folder
#               configured with them keeps them
# PRAMIK2_CMAKE_ARGS: more arguments of the first configuration.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PRAMIK2_BUILD_DIR:-$root/build}
tests=""
case "${1:-}" in
  --tests) tests=ON; shift ;;
  --no-tests) tests=OFF; shift ;;
esac
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  options=()
  [ -n "$tests" ] && options=(-DPRAMIK2_BUILD_TESTS=$tests -DPRAMIK2_BUILD_BENCH=$tests)
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${options[@]+"${options[@]}"} \
    ${PRAMIK2_CMAKE_ARGS:-}
elif [ "$tests" = ON ] && ! grep -q '^PRAMIK2_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
  cmake "$build" -DPRAMIK2_BUILD_TESTS=ON -DPRAMIK2_BUILD_BENCH=ON
fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" --parallel "${PRAMIK2_JOBS:-$(nproc)}" ${targets[@]+"${targets[@]}"}
