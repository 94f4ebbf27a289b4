#!/bin/sh
# Starts a Lumiquot program where it cannot open a window and checks that it
# says so in one line on stderr and exits with a plain non-zero status: no
# abort, no signal, no core file. --version and --help need no display at all.
#
# Usage: no_display.sh <program> <its version>
set -u

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
name=$(basename "$program")
version=$2
if [ ! -x "$program" ]; then
    echo "FAULT: $program is not an executable"
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/lumiquot-nodisplay.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM HUP
cd "$work" || exit 1
# dash and bash both have it; a crash must not leave a core file behind.
# shellcheck disable=SC3045
ulimit -c 0

faults=0
fault() {
    echo "FAULT $name: $*"
    faults=$((faults + 1))
}

# Runs the program with the environment changes given as arguments (NAME to
# unset it, NAME=value to set it); leaves status, out and err.
run() {
    (
        for change in "$@"; do
            case $change in
                *=*)
                    # shellcheck disable=SC2163  # exports NAME=value itself
                    export "$change"
                    ;;
                *) unset "$change" ;;
            esac
        done
        exec "$program" $ARGS
    ) >"$work/out" 2>"$work/err"
    status=$?
}

# A start that must fail: non-zero status that is not a signal, exactly one
# line on stderr naming the display, no core file.
expect_clear_failure() {
    what=$1
    shift
    ARGS=
    run "$@"
    lines=$(grep -c '' "$work/err")
    echo "-- $what: status $status, stderr:"
    sed 's/^/   | /' "$work/err"
    if [ "$status" -eq 0 ]; then
        fault "$what: exit status 0"
    elif [ "$status" -gt 128 ]; then
        fault "$what: ended by signal $((status - 128))"
    elif [ "$status" -ge 126 ]; then
        fault "$what: could not be run (status $status)"
    fi
    if [ "$lines" -ne 1 ]; then
        fault "$what: $lines lines on stderr, expected one"
    fi
    if ! grep -q 'Anzeige' "$work/err"; then
        fault "$what: stderr does not mention the display"
    fi
    # German only: the platform's English complaints stay out of the line.
    if grep -qi 'could not\|cannot\|connect' "$work/err"; then
        fault "$what: English words in the message"
    fi
    for core in "$work"/core*; do
        if [ -e "$core" ]; then
            fault "$what: left a core file ($(basename "$core"))"
            rm -f "$core"
        fi
    done
}

expect_clear_failure "no display" DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display number nobody serves.
n=987
while [ -e "/tmp/.X11-unix/X$n" ] && [ "$n" -lt 999 ]; do n=$((n + 1)); done
expect_clear_failure "DISPLAY=:$n (no such display)" WAYLAND_DISPLAY QT_QPA_PLATFORM "DISPLAY=:$n"

# Without a display, --version and --help answer and exit 0.
for option in --version --help; do
    ARGS=$option
    run DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    echo "-- $option: status $status, stdout:"
    sed 's/^/   | /' "$work/out"
    [ "$status" -eq 0 ] || fault "$option: exit status $status"
    [ -s "$work/err" ] && fault "$option: wrote to stderr: $(head -n 1 "$work/err")"
    case $option in
        --version)
            want="$name $version"
            [ "$(cat "$work/out")" = "$want" ] || fault "--version does not print $want" ;;
        --help) grep -q '^Aufruf: ' "$work/out" || fault "--help prints no usage" ;;
    esac
done

echo "$name: $faults faults"
[ "$faults" -eq 0 ]
