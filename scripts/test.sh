#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. Exits non-zero when a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --tests
build=${PRAMIK2_BUILD_DIR:-$root/build}
bash "$root/scripts/freq-lists.sh" "$build/npm-freq"
"$root/scripts/build.sh" --tests
cd "$build"
# PRAMIK2_CTEST_ARGS: more ctest arguments (CI: -LE hosts, running the
# office tests in a phase of their own).
ctest --output-on-failure --parallel "${PRAMIK2_JOBS:-$(nproc)}" --timeout 300 ${PRAMIK2_CTEST_ARGS:-}
