#!/usr/bin/env bash
# The portable ZIP as a player uses it: unpacked on drive C: into a folder
# whose name has Cyrillic letters and blanks, its orlena.exe started there,
# Help > Rules chosen through the window's menu, and the window closed as a
# window manager closes it, with exit code 0.
#
# Rules has found the help file when the shell started the CHM viewer of the
# prefix, Wine's hh.exe (the association "C:\windows\hh.exe" "%1"), for the
# Orlena.chm of the unpacked folder, and the viewer shows a window with the
# title stored inside that file. The game runs with Wine's message-box trace
# on, so any box it showed, such as the one about a missing help file, is in
# its log once it has ended.
# Usage: portable_zip_test.sh SESSION_FILE LOCALE_DIR X11_PROBE ZIP
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/package_test_tools.sh"
source "$here/wine_menu.sh"
use_package_session "$@"
zip=$4

readonly title='Пасьянс "Орлены Вей"'
readonly max_size=$((2 * 1024 * 1024))
folder=$(basename "$zip" .zip)
games='C:\Игры и пасьянсы'
unpacked="$WINEPREFIX/drive_c/Игры и пасьянсы"
log=$(mktemp)
game_pid=
viewer_pid=
cleanup() {
  end_programs "$viewer_pid" "$game_pid"
  end_programs_with_windows '^(orlena|hh)\.exe$'
  rm -rf "$unpacked" "$log"
}
trap cleanup EXIT

size=$(stat -c %s "$zip") || fail "no ZIP $zip"
((size <= max_size)) || fail "the ZIP has $size bytes, more than $max_size"

entries=$(cmake -E tar tf "$zip" | sort) || fail "cannot list $zip"
expected=$(printf '%s\n' "$folder/" "$folder/"{COPYING.txt,Orlena.chm,README.txt,orlena.exe} | sort)
[[ "$entries" == "$expected" ]] || fail "the ZIP holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected"

mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || fail "cannot unpack $zip into $unpacked"

WINEDEBUG=-all,+msgbox "${russian_wine[@]}" "$unpacked/$folder/orlena.exe" >"$log" 2>&1 &
game_pid=$!
window=$(find_window '^orlena\.exe$' "$title" 60) || exit 1

choose_rules_under_wine "$window" "$game_pid" || fail "could not choose Help > Rules"
# The help viewer's window, or else the message box about a missing help file.
deadline=$((SECONDS + 60))
until viewer=$(windows_of '^hh\.exe$' "$title") && [[ -n "$viewer" ]]; do
  boxes=$(grep ':msgbox:' "$log") && fail "a message box appeared instead of the help: $boxes"
  ((SECONDS < deadline)) || fail "no window of the help viewer hh.exe appeared in 60 s"
  sleep 0.1
done
[[ $(wc -l <<<"$viewer") == 1 ]] || fail "more than one window of the help viewer"
viewer_pid=$(xdotool getwindowpid "$viewer") || fail "the help viewer's window has no process id"
# Wine gives a Windows process the arguments of its command line.
mapfile -d '' viewer_arguments <"/proc/$viewer_pid/cmdline"
opened=${viewer_arguments[1]:-}
[[ "${opened//\//\\}" == "$games\\$folder\\Orlena.chm" ]] ||
  fail "the help viewer opened '$opened', not the Orlena.chm of the unpacked folder"

close_window "$probe" "$viewer"
viewer_pid=
close_window "$probe" "$window"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "exit code $status, expected 0"
boxes=$(grep ':msgbox:' "$log")
[[ -z "$boxes" ]] || fail "a message box appeared: $boxes"
echo "PASS: unpacked into '$games', started, Rules opened its Orlena.chm, closed with exit code 0"
