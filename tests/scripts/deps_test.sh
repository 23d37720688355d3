#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh against a made-up machine: apt-get, dpkg-query and sudo on
# the PATH are stand-ins that keep the installed packages in a file and know
# which package replaces which. apt-get -s lists "Remv" lines as the real one
# does, and the stand-in refuses any install that would remove a package, so
# a run that ends well removed nothing.
# Usage: deps_test.sh SCRIPTS/deps.sh
set -euo pipefail
deps=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/pramik2-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL ($case): $*"; failures=$((failures + 1)); }

# The tools deps.sh uses, and nothing else of this machine's PATH (its own
# office or npm would answer the "cmd:" entries).
mkdir -p "$work/tools"
for tool in bash grep sed sort tr id cat; do ln -s "$(command -v $tool)" "$work/tools/$tool"; done
mkdir -p "$work/fake"
cat >"$work/fake/dpkg-query" <<'EOF'
#!/bin/bash
grep -qx "${@: -1}" "$WORLD/installed" && echo "install ok installed" || exit 1
EOF
cat >"$work/fake/sudo" <<'EOF'
#!/bin/bash
exec "$@"
EOF
# apt-get install [-s] [--no-remove] ... PACKAGES; $WORLD/replaces holds
# "NEW OLD" lines: installing NEW removes OLD when OLD is installed.
cat >"$work/fake/apt-get" <<'EOF'
#!/bin/bash
echo "$*" >>"$WORLD/calls"
[ "$1" = update ] && exit 0
shift
simulate=0 packages=() removed=()
for a in "$@"; do
  case "$a" in -s) simulate=1 ;; -*) ;; *) packages+=("$a") ;; esac
done
for p in "${packages[@]}"; do
  [ "$p" = no-such-package ] && { echo "E: Unable to locate package $p"; exit 100; }
  while read -r new old; do
    [ "$new" = "$p" ] && grep -qx "$old" "$WORLD/installed" && removed+=("$old")
  done <"$WORLD/replaces"
done
if [ "$simulate" -eq 1 ]; then
  for r in ${removed[@]+"${removed[@]}"}; do echo "Remv $r [1.0]"; done
  for p in "${packages[@]}"; do echo "Inst $p (1.0 Debian:12 [amd64])"; done
  exit 0
fi
[ ${#removed[@]} -eq 0 ] || { echo "E: Packages need to be removed but remove is disabled."; exit 100; }
printf '%s\n' "${packages[@]}" >>"$WORLD/installed"
echo "${packages[*]}" >>"$WORLD/installs"
EOF
chmod +x "$work/fake/"*

# A fresh machine: $1 the installed packages, $2 whether soffice is on the PATH.
machine() {
  export WORLD="$work/$case"
  mkdir -p "$WORLD/bin"
  printf '%s\n' $1 >"$WORLD/installed"
  : >"$WORLD/calls"
  : >"$WORLD/installs"
  if [ "$2" = soffice ]; then printf '#!/bin/bash\n' >"$WORLD/bin/soffice" && chmod +x "$WORLD/bin/soffice"; fi
  # What Debian's office packages replace, and a made-up pair.
  cat >"$WORLD/replaces" <<'LIST'
libreoffice-writer-nogui libreoffice-writer
libreoffice-calc-nogui libreoffice-calc
libreoffice-core-nogui libreoffice-core
libreoffice-writer libreoffice-writer-nogui
libreoffice-dev libreoffice
foo bar
LIST
}
run() { PATH="$work/fake:$WORLD/bin:$work/tools" "$work/tools/bash" "$deps" "$@" >"$WORLD/out" 2>&1; }
asked() { tr ' ' '\n' <"$WORLD/installs" | grep -qx "$1"; }
build_only=(xvfb xdotool chromium firefox-esr libgtest-dev python3-uno npm clang-format ccache libreoffice-writer-nogui)

full_office="libreoffice-writer libreoffice-calc libreoffice-core libreoffice-common"
for with in soffice no-soffice; do
  # A desktop with the full office: the build asks for the SDK and nothing of
  # the tests; the tests and CI add theirs and no -nogui variant.
  case="full office, $with, build"
  machine "$full_office" $with
  run || fail "exit $?: $(cat "$WORLD/out")"
  asked libreoffice-dev || fail "the SDK was not installed"
  asked qt6-base-dev || fail "the build's packages were not installed"
  for p in "${build_only[@]}"; do asked "$p" && fail "the build installed $p, which only the tests need"; done
  # Everything there now: nothing more is asked of apt-get.
  : >"$WORLD/calls"
  run || fail "second run: exit $?"
  [ -s "$WORLD/calls" ] && fail "apt-get ran with everything installed: $(cat "$WORLD/calls")"

  for set in --tests --ci; do
    case="full office, $with, $set"
    machine "$full_office" $with
    run $set || fail "exit $?: $(cat "$WORLD/out")"
    asked xvfb && asked chromium && asked python3-uno || fail "the tests' packages were not installed: $(cat "$WORLD/installs")"
    grep -q -- -nogui "$WORLD/installs" && fail "an office variant was installed over the full office: $(cat "$WORLD/installs")"
    [ "$set" = --ci ] && { asked clang-format || fail "CI's packages were not installed"; }
    [ "$set" = --tests ] && asked clang-format && fail "the tests installed CI's clang-format"
  done
done

case="no office, --tests"
machine "" no-soffice
run --tests || fail "exit $?: $(cat "$WORLD/out")"
asked libreoffice-writer-nogui && asked libreoffice-calc-nogui || fail "no office installed: $(cat "$WORLD/installs")"

# The office's metapackage: Debian's SDK would remove it, so the build goes on
# without the SDK and says so.
case="office metapackage"
machine "libreoffice $full_office" soffice
run || fail "exit $?: $(cat "$WORLD/out")"
asked libreoffice-dev && fail "the SDK was installed over the office's metapackage"
grep -q "leaving out libreoffice-dev: installing it would remove libreoffice" "$WORLD/out" || fail "no word of the SDK left out: $(cat "$WORLD/out")"
asked qt6-base-dev || fail "the rest was not installed"

# A package that cannot come without removing one: nothing is installed, and
# the removal is named.
case="removal needed"
machine "bar" no-soffice
run foo && fail "went on"
[ -s "$WORLD/installs" ] && fail "installed $(cat "$WORLD/installs")"
grep -q "installing foo would remove bar; nothing was installed" "$WORLD/out" || fail "the removal not named: $(cat "$WORLD/out")"

case="unknown package"
machine "" no-soffice
run no-such-package && fail "went on"
[ -s "$WORLD/installs" ] && fail "installed $(cat "$WORLD/installs")"
grep -q "apt-get cannot install no-such-package" "$WORLD/out" || fail "not said: $(cat "$WORLD/out")"

case="named only"
machine "" no-soffice
run hunspell || fail "exit $?: $(cat "$WORLD/out")"
[ "$(cat "$WORLD/installs")" = hunspell ] || fail "installed $(cat "$WORLD/installs")"

case="dry run"
machine "" no-soffice
run --dry-run --tests || fail "exit $?: $(cat "$WORLD/out")"
[ -s "$WORLD/installs" ] && fail "a dry run installed $(cat "$WORLD/installs")"
grep -q "^Would install: .*xvfb" "$WORLD/out" || fail "the dry run did not say what it would install: $(cat "$WORLD/out")"

[ "$failures" -eq 0 ] && echo "deps: every case passed"
exit $((failures > 0))
