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

# The PDF cannot be written whole: a file size limit, with SIGXFSZ ignored so
# that the write fails rather than killing the builder. Status 1 and one line,
# the old PDF kept as it was, without an old one no PDF at all, and no half
# file left beside it. Without the limit the same source gives a PDF.
printf '%s\n' '# Titel' '' 'Ein Absatz.' >"$work/small.md"
for old in yes no; do
    rm -f "$work/out.pdf"
    [ "$old" = no ] || echo 'the old guide' >"$work/out.pdf"
    (trap '' XFSZ; ulimit -f 8; QT_QPA_PLATFORM=offscreen exec "$builder" "$work/small.md" "$work/out.pdf") \
        >"$work/stdout" 2>"$work/stderr"
    status=$?
    grep -v 'XDG_RUNTIME_DIR' "$work/stderr" >"$work/message"
    printf -- "-- output failing (old PDF: %s): status %s: %s\n" "$old" "$status" "$(cat "$work/message")"
    [ "$status" -eq 1 ] || { echo "FAULT output failing: status $status, expected 1"; faults=$((faults + 1)); }
    [ "$(grep -c '' "$work/message")" -eq 1 ] || { echo "FAULT output failing: not one line"; faults=$((faults + 1)); }
    grep -q "cannot write .*out.pdf" "$work/message" || { echo "FAULT output failing: message lacks 'cannot write'"; faults=$((faults + 1)); }
    if [ "$old" = yes ]; then
        [ "$(cat "$work/out.pdf")" = 'the old guide' ] || { echo "FAULT output failing: the old PDF was touched"; faults=$((faults + 1)); }
    else
        [ ! -e "$work/out.pdf" ] || { echo "FAULT output failing: a PDF was left"; faults=$((faults + 1)); }
    fi
    left=$(find "$work" -name 'out.pdf?*')
    [ -z "$left" ] || { echo "FAULT output failing: left behind: $left"; faults=$((faults + 1)); }
done
# The PDF written whole but not put in place: as root, another user's PDF in a
# sticky folder that the user nobody may write but not replace.
if [ "$(id -u)" -eq 0 ]; then
    as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    chmod 755 "$work"
    chmod 644 "$work/small.md"
    mkdir "$work/sticky" "$work/home"
    chmod 1777 "$work/sticky"
    chown nobody:nogroup "$work/home"
    chmod 700 "$work/home"
    echo 'the old guide' >"$work/sticky/out.pdf"
    chmod 666 "$work/sticky/out.pdf"
    run=$builder
    $as_nobody test -x "$builder" || { cp "$builder" "$work/home/"; run=$work/home/$(basename "$builder"); }
    HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen \
        $as_nobody "$run" "$work/small.md" "$work/sticky/out.pdf" >"$work/stdout" 2>"$work/stderr"
    status=$?
    grep -v 'XDG_RUNTIME_DIR' "$work/stderr" >"$work/message"
    printf -- "-- PDF not put in place: status %s: %s\n" "$status" "$(cat "$work/message")"
    [ "$status" -eq 1 ] || { echo "FAULT not put in place: status $status, expected 1"; faults=$((faults + 1)); }
    grep -q "cannot write .*out.pdf" "$work/message" || { echo "FAULT not put in place: message lacks 'cannot write'"; faults=$((faults + 1)); }
    [ "$(cat "$work/sticky/out.pdf")" = 'the old guide' ] || { echo "FAULT not put in place: the old PDF was touched"; faults=$((faults + 1)); }
    [ "$(ls -A "$work/sticky")" = out.pdf ] || { echo "FAULT not put in place: left behind: $(ls -A "$work/sticky")"; faults=$((faults + 1)); }
fi

rm -f "$work/out.pdf"
QT_QPA_PLATFORM=offscreen "$builder" "$work/small.md" "$work/out.pdf" >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] && [ "$(head -c 4 "$work/out.pdf")" = '%PDF' ] ||
    { echo "FAULT without a limit: status $status, no PDF"; faults=$((faults + 1)); }

echo "$faults faults"
[ "$faults" -eq 0 ]
