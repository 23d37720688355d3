#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program's main entry.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${PRAMIK2_BUILD_DIR:-$root/build}
exec "$build/tools/pramik2-tool/pramik2-tool" "${@:---help}"
