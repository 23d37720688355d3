#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the trigger words of the verb-construction rules through a tool built
# with the sanitizers, alone and first and last in a three-word utterance, in
# both directions; any sanitizer report fails the run.
# Usage: scripts/sanitizer-verb-triggers.sh BUILD_DIR PROGRAM_DIR
set -u
tool="$1/tools/pramik2-tool/pramik2-tool"
program="$2"
words=(бы чтобы у надо должен muszę jest należy przez)
lines=()
for w in "${words[@]}"; do
    lines+=("$w" "$w дом стоит" "дом стоит $w" "$w dom stoi" "dom stoi $w")
done
status=0
for dir in ru-pl pl-ru; do
    out=$(printf '%s\n' "${lines[@]}" | PRAMIK2_PROGRAM_DIR="$program" "$tool" translate --dir "$dir" 2>&1)
    if [ $? -ne 0 ] || grep -q "Sanitizer\|runtime error" <<<"$out"; then
        echo "$dir: sanitizer report or failure"
        echo "$out" | grep -m5 "Sanitizer\|runtime error"
        status=1
    fi
done
exit $status
