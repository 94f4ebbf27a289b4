#!/bin/sh
# The guide builder on bad input: exit status 1, one line on stderr naming the
# problem, and the PDF that was there before left as it was (atomic writing).
#
# Usage: builder_errors.sh <lumiquot_guide_builder>
set -u
builder=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lumiquot-guide.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM HUP
faults=0

printf '%s\n' '# Titel' '' '```formel' '\frac{a}' '```' >"$work/formula.md"
printf '%s\n' '# Titel' '' '![x](fehlt.svg)' >"$work/figure.md"
printf '%s\n' '## Ohne Titel' >"$work/title.md"

# case  source  words the message must hold
check() {
    name=$1 source=$2 words=$3
    echo 'the old guide' >"$work/out.pdf"
    QT_QPA_PLATFORM=offscreen "$builder" "$source" "$work/out.pdf" >"$work/stdout" 2>"$work/stderr"
    status=$?
    grep -v 'XDG_RUNTIME_DIR' "$work/stderr" >"$work/message"
    printf -- "-- %s: status %s: %s\n" "$name" "$status" "$(cat "$work/message")"
    [ "$status" -eq 1 ] || { echo "FAULT $name: status $status, expected 1"; faults=$((faults + 1)); }
    [ "$(grep -c '' "$work/message")" -eq 1 ] || { echo "FAULT $name: not one line"; faults=$((faults + 1)); }
    grep -q "$words" "$work/message" || { echo "FAULT $name: message lacks '$words'"; faults=$((faults + 1)); }
    [ "$(cat "$work/out.pdf")" = 'the old guide' ] || { echo "FAULT $name: the old PDF was touched"; faults=$((faults + 1)); }
}

check "missing source" "$work/none.md" "cannot read .*none.md"
check "bad formula" "$work/formula.md" "formula '\\\\frac{a}'"
check "missing figure" "$work/figure.md" "figure 'fehlt.svg' not found"
check "no title" "$work/title.md" "must begin with its title"

echo "$faults faults"
[ "$faults" -eq 0 ]
