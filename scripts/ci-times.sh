#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The wall and CPU time of each CI phase.
#
#   bash scripts/ci-times.sh [--cores LIST]   runs CI as CI runs it: a fresh
#       clone of HEAD in a temporary folder, CI=true bash .ci/run, at low
#       priority; --cores 0,1 keeps it to those cores (taskset)
#   bash scripts/ci-times.sh --show [DIR]     prints the table of the last run
#       in DIR (default: this checkout), from build-ci/ci-times.tsv
#
# .ci/run prints the same table at its end; CPU seconds are those of every
# process a phase started, so they stay comparable on a busy machine, where
# wall times do not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

show() {
  local file=$1/build-ci/ci-times.tsv
  [ -f "$file" ] || { echo "no CI times in $file" >&2; return 1; }
  awk -F'\t' 'BEGIN { printf "%-18s %9s %9s\n", "phase", "wall s", "CPU s" }
    { printf "%-18s %9s %9s\n", $1, $2, $3; w += $2; c += $3 }
    END { printf "%-18s %9.1f %9.1f\n", "total", w, c }' "$file"
}

case "${1:-}" in
  --show)
    show "${2:-$root}"
    exit
    ;;
esac

pin=()
if [ "${1:-}" = --cores ]; then
  [ -n "${2:-}" ] || { echo "--cores needs a list such as 0,1" >&2; exit 2; }
  pin=(taskset -c "$2")
  export PRAMIK2_JOBS=$(( $(tr ',' '\n' <<<"$2" | wc -l) ))
fi
clone=$(mktemp -d /tmp/pramik2-ci-times.XXXXXX)
git clone -q "$root" "$clone"
echo "CI in $clone"
start=$(date +%s)
status=0
(cd "$clone" && CI=true "${pin[@]}" nice bash .ci/run) || status=$?
echo "CI exit $status after $(( $(date +%s) - start )) s; the phases:"
show "$clone"
exit $status
