#!/usr/bin/env bash
# Runs the window session test under valgrind's memcheck on a private Xvfb
# display with Qt's xcb platform: any memory error, or any definite leak not
# in the suppression file, fails the test.
# Usage: valgrind_test.sh SESSION_TEST SUPPRESSIONS
set -uo pipefail
session=$1
suppressions=$2

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"
# No session bus, and none started on demand: whether libdbus can start one
# (dbus-launch) differs from machine to machine, and so would its leaks.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --error-exitcode=1 --num-callers=40 --child-silent-after-fork=yes \
    --suppressions="$suppressions" "$session"
status=$?
[[ $status -eq 0 ]] || fail "exit code $status under valgrind"
echo "PASS: no memory error and no definite leak under valgrind"
