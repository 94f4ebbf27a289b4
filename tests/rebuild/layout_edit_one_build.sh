#!/bin/sh
# One build after an edit of a stored layout must compile the edit into every
# place that uses it. On a copy of the source tree: build the layout probe,
# move vScroll one pixel to the right in Form1.ui and change the version text
# in InfoBox.ui, build once more, and check that the probe shows both edits,
# through the library's code and through its own. Each layout header must also
# be generated exactly once in the build tree.
#   layout_edit_one_build.sh SOURCE_DIR WORK_DIR [CMAKE [GENERATOR]]
#   JOBS  parallel build jobs (default 2)
set -eu

src=$(cd "$1" && pwd)
work=$2
cmake=${3:-cmake}
generator=${4:-Ninja}
jobs=${JOBS:-2}
probe=lumiquot_layout_probe

fail() {
    echo "layout_edit_one_build: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/src"
work=$(cd "$work" && pwd)

# The tree without build folders, version control, and whatever holds the copy.
for entry in "$src"/*; do
    case $(basename "$entry") in build*) continue ;; esac
    case "$work/" in "$entry"/*) continue ;; esac
    cp -R "$entry" "$work/src/"
done

"$cmake" -S "$work/src" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Debug \
    -DLUMIQUOT_BENCH=OFF >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    fail "configuring the copy failed"
}
build() {
    "$cmake" --build "$work/build" -j "$jobs" --target "$probe" >"$work/$1.log" 2>&1 || {
        tail -n 40 "$work/$1.log" >&2
        fail "the $1 build failed"
    }
}
run_probe() {
    exe=$(find "$work/build" -type f -name "$probe" | head -n 1)
    [ -n "$exe" ] || fail "no $probe in the build tree"
    "$exe" >"$work/$1.txt" || fail "$probe failed after the $1 build"
}

build first
run_probe first
x=$(sed -n 's/^library vScroll \([0-9-]*\) .*/\1/p' "$work/first.txt")
[ -n "$x" ] || fail "the probe printed no vScroll geometry: $(cat "$work/first.txt")"
grep -q '^library Version Version 1\.1$' "$work/first.txt" ||
    fail "the probe printed no About-box version: $(cat "$work/first.txt")"

# The edits: vScroll's x plus one; the version text.
ui="$work/src/app"
awk '/name="vScroll"/ { inside = 1 }
     inside && match($0, /<x>-?[0-9]+<\/x>/) {
         value = substr($0, RSTART + 3, RLENGTH - 7) + 1
         $0 = substr($0, 1, RSTART - 1) "<x>" value "</x>" substr($0, RSTART + RLENGTH)
         inside = 0
     }
     { print }' "$ui/Form1.ui" >"$ui/Form1.ui.new"
mv "$ui/Form1.ui.new" "$ui/Form1.ui"
sed 's|>Version 1\.1<|>Version 1.1 (edited)<|' "$ui/InfoBox.ui" >"$ui/InfoBox.ui.new"
mv "$ui/InfoBox.ui.new" "$ui/InfoBox.ui"
grep -q '>Version 1\.1 (edited)<' "$ui/InfoBox.ui" || fail "InfoBox.ui has no text \"Version 1.1\" to edit"

build second
run_probe second
moved=$((x + 1))
expected=$(sed -e "s/^\(library\|program\) vScroll $x /\1 vScroll $moved /" \
    -e 's/^\(library\|program\) Version Version 1\.1$/\1 Version Version 1.1 (edited)/' \
    "$work/first.txt")
if [ "$(cat "$work/second.txt")" != "$expected" ]; then
    echo "after one build the probe shows:" >&2
    cat "$work/second.txt" >&2
    echo "expected:" >&2
    echo "$expected" >&2
    fail "an edit of a .ui file did not reach everything after one build"
fi

for header in ui_Form1.h ui_InfoBox.h; do
    copies=$(find "$work/build" -name "$header" | wc -l)
    [ "$copies" -eq 1 ] || {
        find "$work/build" -name "$header" >&2
        fail "$header is generated $copies times; it must belong to one target"
    }
done

echo "layout_edit_one_build: one build compiled both layout edits in"
rm -rf "$work"
