#!/bin/sh
# Runs GUI tests that root would pass by its privileges (root writes into
# read-only folders and replaces other users' files) as the unprivileged user
# nobody, so that they run under root as well, and fails unless every test the
# filter names ran and passed, none skipped. As root it also makes the file
# those tests need: one of root's, writable by all, in a sticky folder
# (LUMIQUOT_FOREIGN_FILE). As any other user it runs the filter directly.
#
# Usage: unprivileged.sh <lumiquot_gui_tests> <gtest filter>
set -eu
tests=$1
filter=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lumiquot-unprivileged.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM HUP
if [ "$(id -u)" -ne 0 ]; then
    exec "$tests" --gtest_filter="$filter"
fi

as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
chmod 755 "$work"
mkdir "$work/home" "$work/sticky"
chown nobody:nogroup "$work/home"
chmod 700 "$work/home"
chmod 1777 "$work/sticky"
echo 'old contents' >"$work/sticky/Diagramm.png"
chmod 666 "$work/sticky/Diagramm.png"
# A build tree nobody cannot reach: a copy of the program beside the home.
run=$tests
if ! $as_nobody test -x "$tests"; then
    cp "$tests" "$work/"
    run=$work/$(basename "$tests")
    chmod 755 "$run"
fi
status=0
env HOME="$work/home" TMPDIR="$work/home" XDG_RUNTIME_DIR="$work/home" \
    LUMIQUOT_FOREIGN_FILE="$work/sticky/Diagramm.png" \
    $as_nobody "$run" --gtest_filter="$filter" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -eq 0 ] || exit "$status"
if grep -q '^\[  SKIPPED \]' "$work/out"; then
    echo "unprivileged.sh: a test was skipped" >&2
    exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$work/out" || { echo "unprivileged.sh: no test ran" >&2; exit 1; }
