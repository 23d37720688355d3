#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Recipe step: the grammar code of every glossary headword, fitted to the forms
# the lexicon attests for it (pramik2-tool fit-codes), for both languages.
#
#   bash data/recipe/fit-codes.sh [LEXICON_DIR]
#
# Reads pl-ru.tsv, pl-forms.tsv.xz, ru-pl.tsv and ru-forms.tsv.xz (and the pivot,
# adverb, derived and hand-added frequent supplements pivot-*.tsv, adverbs-*.tsv,
# derived-*.tsv, frequent-*.tsv, frequent2-*.tsv, the core vocabulary core-*.tsv and the
# interface terms interface-*.tsv when present) from
# LEXICON_DIR (default data/lexicon) and rewrites there:
#   pl-codes.tsv, ru-codes.tsv               lemma, pos, code, score, matched, attested
#   pl-codes-review.tsv, ru-codes-review.tsv the headwords to look at, with a note
# A code is kept without review when its paradigm reproduces at least 90% of
# the attested forms; ties go to the shortest code, then the lowest.
# Builds pramik2-tool first when it is missing (PRAMIK2_BUILD_DIR as for
# scripts/build.sh). Needs xz, and hunspell with hunspell-pl.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
lexicon=${1:-$root/data/lexicon}
build=${PRAMIK2_BUILD_DIR:-$root/build}
tool=$build/tools/pramik2-tool/pramik2-tool
[ -x "$tool" ] || "$root/scripts/build.sh"

# The headwords of a glossary, of its supplements, of the core vocabulary and
# of the interface terms (whose first seven columns are those of the glossary).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
headwords() {
  cat "$lexicon/$1"
  for supplement in frequent frequent2 adverbs pivot derived; do
    if [ -f "$lexicon/$supplement-$1" ]; then tail -n +2 "$lexicon/$supplement-$1"; fi
  done
  for hand in core interface technical; do
    if [ -f "$lexicon/$hand-$1" ]; then tail -n +2 "$lexicon/$hand-$1" | cut -f1-7; fi
  done
}
headwords pl-ru.tsv >"$work/pl.tsv"
headwords ru-pl.tsv >"$work/ru.tsv"

# A Polish noun filed both as a person and as an animal or a thing declines as
# a person only when Polish writes its personal plural: the personal nominative
# plurals that the Polish spelling dictionary (Debian hunspell-pl) does not know
# (dzieciacy, psowie) go to the fit, and with them the Russian forms, whose
# animacy tells a thing's equivalent (kursor = курсор) from a person's.
dictionaries=$(hunspell -D </dev/null 2>&1 || true)
if ! command -v hunspell >/dev/null || [[ $dictionaries != */pl_PL* ]]; then
  echo "fit-codes.sh: needs hunspell and its Polish dictionary (apt-get install hunspell hunspell-pl)" >&2
  exit 1
fi
xz -dc "$lexicon/pl-forms.tsv.xz" >"$work/pl-forms.tsv"
xz -dc "$lexicon/ru-forms.tsv.xz" >"$work/ru-forms.tsv"
awk -F'\t' 'NR > 1 && $3 ~ /subst:pl:[a-z.]*nom[a-z.]*:([a-z0-9]+\.)*m1/ { print $2 }' "$work/pl-forms.tsv" | sort -u |
  hunspell -d pl_PL -l | sort -u >"$work/unwritten.txt"
"$tool" fit-codes --lang pl --unwritten "$work/unwritten.txt" --ru-forms "$work/ru-forms.tsv" \
  "$work/pl.tsv" "$work/pl-forms.tsv" "$lexicon/pl-codes.tsv" "$lexicon/pl-codes-review.tsv"
# A Russian noun filed as a being and as a thing (тип, язык) follows its
# Polish equivalent's code, fitted just above.
"$tool" fit-codes --lang ru --pl-codes "$lexicon/pl-codes.tsv" "$work/ru.tsv" "$work/ru-forms.tsv" "$lexicon/ru-codes.tsv" "$lexicon/ru-codes-review.tsv"
