#!/usr/bin/env bash
# A download of the installer cut short: NSIS checks the whole file before
# it does anything, so such an installer fails and installs nothing.
#   - Cut to three quarters of its size and started as a player starts it,
#     it shows NSIS's own integrity message in an "NSIS Error" box (Wine's
#     message-box trace gives the box's text); closing the box ends it with
#     a failure exit code.
#   - Missing only its last kilobyte and run silently (/S), it shows nothing
#     and ends with a failure exit code.
# Neither changes Program Files, the Start menu or the list of installed
# programs.
# Usage: truncated_installer_test.sh SESSION_FILE LOCALE_DIR X11_PROBE SETUP
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/package_test_tools.sh"
use_package_session "$@"
setup=$4

readonly integrity_message="Installer integrity check has failed. Common causes include"
downloads=$(mktemp -d)
name=$(basename "$setup")
cut="$downloads/$name"
log="$downloads/installer.log"
installer_pid=
cleanup() {
  end_programs "$installer_pid"
  rm -rf "$downloads"
}
trap cleanup EXIT

before=$(system_state)

size=$(stat -c %s "$setup") || fail "no installer $setup"

head -c $((size * 3 / 4)) "$setup" >"$cut"
WINEDEBUG=-all,+msgbox "${russian_wine[@]}" "$cut" >"$log" 2>&1 &
installer_pid=$!
box=$(find_window "^${name//./\\.}\$" 'NSIS Error' 60) || exit 1
grep -qF "$integrity_message" "$log" || fail "the box does not hold NSIS's integrity message; trace: $(cat "$log")"
close_window "$probe" "$box"
status=0
wait "$installer_pid" || status=$?
installer_pid=
((status != 0)) || fail "the installer cut to three quarters ended with exit code 0"
expect_state_as "$before" "the installer cut to three quarters"
echo "PASS: cut to three quarters, the installer showed NSIS's integrity message and failed with exit code $status"

head -c $((size - 1024)) "$setup" >"$cut"
status=0
"${russian_wine[@]}" "$cut" /S || status=$?
((status != 0)) || fail "the silent installer without its last kilobyte ended with exit code 0"
expect_state_as "$before" "the silent installer without its last kilobyte"
echo "PASS: without its last kilobyte, the silent installer failed with exit code $status"
