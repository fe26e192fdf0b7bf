#!/usr/bin/env bash
# The installer and the uninstaller beside a running game, and an install
# into a second folder:
#   - while the game runs from its installed folder, each of these, run
#     silently, ends with exit code 32 and changes nothing (the files, their
#     times, the shortcut and the uninstall key stay as they were): the
#     uninstaller run in its folder with _?= (so that its own exit code is
#     the one seen), the installer run again over the install, and the
#     installer run into a second folder, which would move the game there;
#   - the uninstaller run as a player runs it asks to close the game (Wine's
#     message-box trace gives the box), asks again on Retry while the game
#     still runs, and on Cancel ends with exit code 32, having changed
#     nothing;
#   - once the game is closed, the install into the second folder moves it:
#     the program files of the first folder go (a file of the player's
#     stays), and the files, the shortcut and the key name the second
#     folder;
#   - the uninstaller of a copy of that folder (made by hand, or left by an
#     older installer) removes the copy's program files but leaves the
#     shortcut and the key of the live install alone;
#   - the live install's uninstaller then takes all of it away.
# Usage: installer_running_game_test.sh SESSION_FILE LOCALE_DIR X11_PROBE SETUP PROGRAM_DIR VERSION
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/package_test_tools.sh"
source "$here/installer_tools.sh"
use_installer_session "$@"

readonly game_running_exit_code=32
readonly second_folder='C:\Program Files\Орлена вторая'
readonly copied_folder='C:\Program Files\Орлена копия'
game_pid=
uninstaller_pid=
log=$(mktemp)
cleanup() {
  end_programs "$game_pid" "$uninstaller_pid"
  end_programs_with_windows '^orlena\.exe$'
  rm -f "$log"
}
trap cleanup EXIT

# run_uninstaller_in_place FOLDER [ARGUMENTS] runs FOLDER's uninstaller with
# ARGUMENTS and _?=FOLDER, as a command line typed into cmd (see
# run_installer): it then works in its folder rather than from a copy in the
# temporary folder, and ends with its exit code when it has finished.
run_uninstaller_in_place() {
  (cd "$(unix_path "$1")" && "${russian_wine[@]}" cmd /c "uninstall.exe ${*:2} _?=$1")
}

before=$(system_state)
install
unix_default_folder=$(unix_path "$default_folder")
echo 'заметка игрока' >"$unix_default_folder/мои заметки.txt"

# Whatever the installer or the uninstaller would rewrite or remove: old
# times on the installed files, and a version in the key that no install
# writes.
touch -d 2001-01-01 "$unix_default_folder"/*
"$WINE" reg add "$key" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1 || fail "cannot mark the uninstall key"
marked_state() {
  system_state
  (cd "$unix_default_folder" && stat -c '%n %s %Y' *)
  reg_value "$key" DisplayVersion
}
marked=$(marked_state)

"${russian_wine[@]}" "$default_folder\\orlena.exe" >/dev/null 2>&1 &
game_pid=$!
window=$(find_window '^orlena\.exe$' "$title" 60) || exit 1

uninstall_default() { run_uninstaller_in_place "$default_folder" /S; }
reinstall() { run_installer; }
install_second() { run_installer "/D=$second_folder"; }
attempts=(
  "the uninstaller:uninstall_default"
  "the installer run again:reinstall"
  "the installer into a second folder:install_second"
)
for attempt in "${attempts[@]}"; do
  what=${attempt%%:*}
  status=0
  "${attempt#*:}" || status=$?
  ((status == game_running_exit_code)) ||
    fail "$what, run silently while the game ran, ended with exit code $status, expected $game_running_exit_code"
  now=$(marked_state)
  [[ "$now" == "$marked" ]] || fail "$what changed the install while the game ran:
$(diff <(echo "$marked") <(echo "$now"))"
done
echo "PASS: while the game ran, the uninstaller, the installer and an install into a second folder each ended with exit code $game_running_exit_code and changed nothing"

# The boxes shown so far that name the running program.
boxes_about_game() { grep -c ':msgbox:.*C:\\\\Program Files\\\\Orlena\\\\orlena\.exe' "$log"; }
boxes_shown() { [[ $(boxes_about_game) == "$1" ]]; }
WINEDEBUG=-all,+msgbox run_uninstaller_in_place "$default_folder" >"$log" 2>&1 &
uninstaller_pid=$!
wait_for 60 boxes_shown 1 || fail "the uninstaller showed no box about the running game: $(cat "$log")"
box=$(find_window '.' "Удаление игры «$title»" 60) || exit 1
# The box gets the keyboard focus first: without a window manager the keys
# would go to whatever window lies under the pointer.
xdotool windowfocus --sync "$box" key Return
wait_for 60 boxes_shown 2 || fail "Retry while the game ran did not ask again: $(cat "$log")"
box=$(find_window '.' "Удаление игры «$title»" 60) || exit 1
close_window "$probe" "$box"
status=0
wait "$uninstaller_pid" || status=$?
uninstaller_pid=
((status == game_running_exit_code)) ||
  fail "the uninstaller cancelled at its box ended with exit code $status, expected $game_running_exit_code"
[[ "$(marked_state)" == "$marked" ]] || fail "the uninstaller cancelled at its box changed the install"
echo "PASS: the uninstaller asked to close the game, asked again on Retry and changed nothing on Cancel"

close_window "$probe" "$window"
game_pid=

install "/D=$second_folder"
expect_installed "$second_folder"
listing=$(cd "$unix_default_folder" && printf '%s\n' *)
[[ "$listing" == "мои заметки.txt" ]] || fail "after the move, $default_folder holds '$listing'"
echo "PASS: the install into '$second_folder' moved the game there and kept the player's file"

unix_copied_folder=$(unix_path "$copied_folder")
cp -r "$(unix_path "$second_folder")" "$unix_copied_folder"
run_uninstaller_in_place "$copied_folder" /S || fail "the copy's uninstaller ended with exit code $?"
listing=$(cd "$unix_copied_folder" 2>/dev/null && printf '%s\n' *)
[[ "$listing" != *orlena.exe* && "$listing" != *Orlena.chm* ]] ||
  fail "the copy's uninstaller left '$listing' in $copied_folder"
expect_installed "$second_folder"
echo "PASS: the uninstaller of a copy in '$copied_folder' left the live install's shortcut and key alone"

uninstall_quietly
[[ ! -e "$(unix_path "$second_folder")" ]] || fail "$second_folder is still there after the uninstall"
# The uninstaller run in place may keep itself; the rest is the player's.
rm -r "$unix_default_folder" "$unix_copied_folder"
expect_state_as "$before" "the installs and uninstalls"
echo "PASS: the live install's uninstaller removed its files, the shortcut and the key"
