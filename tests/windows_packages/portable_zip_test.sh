#!/usr/bin/env bash
# The portable ZIP as a player uses it (zip_contents_test.sh checks what it
# holds): unpacked on drive C: into a folder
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
#
# The game runs in LOCALE, whose ANSI code page is ANSI_CODE_PAGE (by
# default Russian, Windows-1251). Wine's viewer reads its command line in
# that code page; where the folder's letters are not in it, the game hands
# the viewer the file's short 8.3 name, which must name the same file. The
# viewer's title, Russian text in the file, then comes out as the bytes of
# Windows-1251 read in the ANSI code page.
# Usage: portable_zip_test.sh SESSION_FILE LOCALE_DIR X11_PROBE ZIP [LOCALE ANSI_CODE_PAGE]
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/package_test_tools.sh"
source "$here/wine_menu.sh"
use_package_session "$@"
zip=$4
locale=${5:-ru_RU.UTF-8}
ansi_code_page=${6:-CP1251}
wine_in_locale "$locale"

readonly title='Пасьянс "Орлены Вей"'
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

mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || fail "cannot unpack $zip into $unpacked"

WINEDEBUG=-all,+msgbox "${locale_wine[@]}" "$unpacked/$folder/orlena.exe" >"$log" 2>&1 &
game_pid=$!
window=$(find_window '^orlena\.exe$' "$title" 60) ||
  fail "the game ($(kill -0 "$game_pid" 2>/dev/null && echo running || echo ended)) last wrote: $(tail -n 5 "$log" | tr '\n' ' ')"

choose_rules_under_wine "$window" "$game_pid" || fail "could not choose Help > Rules"
# The help viewer's window, or else the message box about a missing help file.
viewer_title=$(printf '%s' "$title" | iconv -f UTF-8 -t CP1251 | iconv -f "$ansi_code_page" -t UTF-8) ||
  fail "cannot show the title in $ansi_code_page"
deadline=$((SECONDS + 60))
until viewer=$(windows_of '^hh\.exe$' "$viewer_title") && [[ -n "$viewer" ]]; do
  boxes=$(grep ':msgbox:' "$log") && fail "a message box appeared instead of the help: $boxes"
  ((SECONDS < deadline)) || fail "no window of the help viewer hh.exe appeared in 60 s"
  sleep 0.1
done
[[ $(wc -l <<<"$viewer") == 1 ]] || fail "more than one window of the help viewer"
viewer_pid=$(xdotool getwindowpid "$viewer") || fail "the help viewer's window has no process id"
# Wine gives a Windows process the arguments of its command line.
mapfile -d '' viewer_arguments <"/proc/$viewer_pid/cmdline"
opened=${viewer_arguments[1]:-}
opened=${opened//\//\\}
help_file="$games\\$folder\\Orlena.chm"
if [[ "$opened" != "$help_file" ]]; then
  # Only a path the code page cannot hold goes in its short form.
  [[ "$ansi_code_page" != CP1251 ]] ||
    fail "the help viewer opened '$opened', not the Orlena.chm of the unpacked folder"
  [[ -z "$(printf '%s' "$opened" | LC_ALL=C tr -d '\040-\176')" && "$opened" == *'~'* ]] ||
    fail "the help viewer opened '$opened', not the short form of $help_file"
  [[ "$(unix_path "$opened")" -ef "$unpacked/$folder/Orlena.chm" ]] ||
    fail "the help viewer opened '$opened', which is not the Orlena.chm of the unpacked folder"
fi

close_window "$probe" "$viewer"
viewer_pid=
close_window "$probe" "$window"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "exit code $status, expected 0"
boxes=$(grep ':msgbox:' "$log")
[[ -z "$boxes" ]] || fail "a message box appeared: $boxes"
echo "PASS: unpacked into '$games', started in $locale, Rules opened its Orlena.chm as '$opened'," \
  "closed with exit code 0"
