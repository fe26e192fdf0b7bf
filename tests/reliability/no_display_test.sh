#!/usr/bin/env bash
# Starts the program where no display can be opened: with DISPLAY unset, and
# with DISPLAY naming a display no server runs. Each time the program must
# say so in one line on stderr, print nothing else, leave no core dump and
# exit with 0.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$(readlink -f "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number no X server holds: no lock file and no socket. Xvfb
# -displayfd, as other tests start it, counts up from 0.
unused_display=
for n in $(seq 1000 1100); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
        unused_display=:$n
        break
    fi
done
[[ -n "$unused_display" ]] || fail "no unused display number in 1000..1100"

check() {
    local what=$1
    shift
    local run=$work/run
    rm -rf "$run"
    mkdir "$run"
    # Core dumps, if the system writes them beside the program, land in $run.
    (cd "$run" && ulimit -c unlimited 2>/dev/null; env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$@" "$program" >"$work/out" 2>"$work/err")
    local status=$?
    [[ $status == 0 ]] || fail "$what: exit code $status, expected 0; stderr: $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "$what: something on stdout: $(cat "$work/out")"
    local lines
    lines=$(wc -l <"$work/err")
    [[ $lines == 1 ]] || fail "$what: $lines lines on stderr, expected one:"$'\n'"$(cat "$work/err")"
    grep -Eq '^orlena: cannot open a display: .+$' "$work/err" ||
        fail "$what: unexpected message: $(cat "$work/err")"
    [[ -z $(ls -A "$run") ]] || fail "$what: files left behind: $(ls -A "$run")"
    echo "$what: $(cat "$work/err")"
}

check "DISPLAY unset" env -u DISPLAY
check "DISPLAY=$unused_display" env DISPLAY="$unused_display"
echo "PASS: no display gives one line on stderr and exit code 0"
