#!/usr/bin/env bash
# Runs the window session test under valgrind's memcheck on a private Xvfb
# display with Qt's xcb platform: any memory error, or any definite leak not
# in the suppression file, fails the test.
# Usage: valgrind_test.sh SESSION_TEST SUPPRESSIONS
set -uo pipefail
session=$1
suppressions=$2

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_private_xvfb "$work" || fail "no X server"
# No session bus, and none started on demand: whether libdbus can start one
# (dbus-launch) differs from machine to machine, and so would its leaks.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --error-exitcode=1 --num-callers=40 --child-silent-after-fork=yes \
    --suppressions="$suppressions" "$session"
status=$?
[[ $status -eq 0 ]] || fail "exit code $status under valgrind"
echo "PASS: no memory error and no definite leak under valgrind"
