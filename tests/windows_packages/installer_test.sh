#!/usr/bin/env bash
# The installer as a player and an administrator use it:
#   - run silently (/S), it leaves the program and its help file in
#     C:\Program Files\Orlena, the Start-menu shortcut for all users and the
#     uninstall key with its values; the game starts from the shortcut and
#     closes with exit code 0;
#   - run again over the first install, it leaves the same;
#   - the uninstaller, started silently by the key's QuietUninstallString,
#     takes all of it away but leaves a file of the player's in the folder,
#     and with it the folder;
#   - with /D= it installs into a folder with Cyrillic letters and blanks,
#     and the uninstaller then removes that folder too.
# After each uninstall (and the player's file taken away) Program Files, the
# Start menu and the list of installed programs are as they were before the
# first install.
# Usage: installer_test.sh SESSION_FILE LOCALE_DIR X11_PROBE SETUP PROGRAM_DIR VERSION
# PROGRAM_DIR holds the orlena.exe and Orlena.chm the installer carries.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/package_test_tools.sh"
source "$here/installer_tools.sh"
use_installer_session "$@"

readonly max_size=$((2 * 1024 * 1024))
starter_pid=
cleanup() {
  end_programs "$starter_pid"
  end_programs_with_windows '^orlena\.exe$'
}
trap cleanup EXIT

size=$(stat -c %s "$setup") || fail "no installer $setup"
((size <= max_size)) || fail "the installer has $size bytes, more than $max_size"

# Starts the game from its Start-menu shortcut as the shell does, finds its
# window, expects it to run from FOLDER and closes it; `start /wait` ends
# with the game's exit code.
play_from_shortcut() {
  local folder=$1 window game_pid status=0
  "${russian_wine[@]}" start /wait "$shortcut" &
  starter_pid=$!
  window=$(find_window '^orlena\.exe$' "$title" 60) || exit 1
  game_pid=$(xdotool getwindowpid "$window") || fail "the game's window has no process id"
  mapfile -d '' game_arguments <"/proc/$game_pid/cmdline"
  [[ "${game_arguments[0]}" == "$folder\\orlena.exe" ]] ||
    fail "the shortcut started '${game_arguments[0]}'"
  close_window "$probe" "$window"
  wait "$starter_pid" || status=$?
  starter_pid=
  ((status == 0)) || fail "the game started from the shortcut ended with exit code $status"
}

before=$(system_state)

install
expect_installed "$default_folder"
# The program as the installer writes it carries no time of packaging.
bash "$here/../windows/pe_time_stamp_test.sh" "$(unix_path "$default_folder")/orlena.exe" ||
  fail "the installed orlena.exe carries a time stamp"
play_from_shortcut "$default_folder"
install
expect_installed "$default_folder"
echo "PASS: installed with /S, started from the shortcut and closed; installed again over it"

unix_default_folder=$(unix_path "$default_folder")
players_file="$unix_default_folder/мои заметки.txt"
echo 'заметка игрока' >"$players_file"
uninstall_quietly
listing=$(cd "$unix_default_folder" && printf '%s\n' *)
[[ "$listing" == "мои заметки.txt" ]] || fail "after the uninstall, $default_folder holds '$listing'"
rm -r "$unix_default_folder"
expect_state_as "$before" "the install and uninstall"
echo "PASS: the uninstaller removed the files, the shortcut and the key, and kept the player's file"

games='C:\Мои игры'
folder="$games\\Пасьянс Орлены Вей"
mkdir -p "$(unix_path "$games")"
install "/D=$folder"
expect_installed "$folder"
uninstall_quietly
[[ ! -e "$(unix_path "$folder")" ]] || fail "$folder is still there after the uninstall"
[[ -d "$(unix_path "$games")" ]] || fail "the uninstall removed the player's folder $games"
expect_state_as "$before" "the install and uninstall"
rm -r "$(unix_path "$games")"
echo "PASS: installed into '$folder' with /D=, uninstalled with its folder"
