#!/usr/bin/env bash
# Copies the built program into a folder whose name has blanks, Cyrillic
# letters, both kinds of quotes, a command substitution and a leading dash,
# starts it there on a private Xvfb display and chooses Help > Rules:
#   - with Orlena.chm beside it, the desktop's opener (a stand-in xdg-open on
#     the PATH that only notes its arguments, with a stand-in xdg-mime that
#     knows a CHM viewer) is asked to open exactly that file, once, and
#     nothing in the name is ever run;
#   - with a folder named Orlena.chm beside it, the help counts as missing:
#     the message box comes up (a second window with the title) and nothing
#     is opened.
# Each time the window is then closed as a window manager would, and the
# program must exit with 0.
# Usage: hostile_folder_test.sh PROGRAM X11_PROBE
set -uo pipefail
program=$1
x11_probe=$2
title='Пасьянс "Орлены Вей"'

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_program_run.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/choose_rules.sh"

folder="$work/-Пасьянс \"Орлены\" 'Вей' \$(touch marker) \`touch marker\`; touch marker"
mkdir -p "$folder" "$work/cwd" "$work/shell" || fail "cannot make the folders"
cp "$program" "$folder/orlena" || fail "cannot copy the program"
folder=$(cd "$folder" && pwd -P)

# The stand-in opener notes each call as one line per argument and a line
# "--" after the call.
cat >"$work/shell/xdg-open" <<SHELL
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument"; done >>"$work/opened"
echo -- >>"$work/opened"
SHELL
# Its xdg-mime knows a CHM viewer.
stand_in_xdg_mime "$work/shell"
chmod +x "$work/shell/xdg-open"
: >"$work/opened"

start_private_xvfb "$work" || fail "no X server"
# No desktop is named, so Qt hands documents to xdg-open.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

# Visible windows with the title: the main window, and the box of a missing
# help file, which has the same caption.
windows_titled() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null; }

start_program() {
    (cd "$work/cwd" && PATH="$work/shell:$PATH" exec "$folder/orlena") >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(wait_for_window "$title" 60 "$program_pid") ||
        fail "no window titled $title appeared, or the program ended first"
}

# Chooses Help > Rules once and waits until `done` holds.
rules_until() {
    choose_rules "$window" || fail "could not choose Help > Rules"
    wait_for 60 "$1"
}

close_program() { expect_exit_after_close "$x11_probe" "$window" 60; }

# With the help file.
printf 'help' >"$folder/Orlena.chm"
start_program
# A call is complete once its closing "--" line is there.
opened() { grep -qx -- -- "$work/opened"; }
rules_until opened || fail "Rules opened nothing"
sleep 0.5
mapfile -t calls <"$work/opened"
[[ ${#calls[@]} -eq 2 && "${calls[1]}" == -- ]] ||
    fail "expected one call of the opener with one argument, got: ${calls[*]}"
[[ "${calls[0]}" == file://* ]] || fail "the opener got '${calls[0]}', not a file URL"
[[ "$(url_to_path "${calls[0]}")" == "$folder/Orlena.chm" ]] ||
    fail "the opener got '${calls[0]}', not the help file in $folder"
[[ -z $(find "$work" -name marker) ]] || fail "a command in the folder's name was run"
[[ $(windows_titled | wc -l) -eq 1 ]] || fail "a box came up although the help file is there"
close_program
echo "help file there: the opener got ${calls[0]} and nothing ran"

# With a folder named like the help file.
rm "$folder/Orlena.chm"
mkdir "$folder/Orlena.chm"
: >"$work/opened"
start_program
box_shown() { [[ $(windows_titled | wc -l) -eq 2 ]]; }
rules_until box_shown || fail "no message box when Orlena.chm is a folder"
[[ ! -s "$work/opened" ]] || fail "the opener was called for a folder: $(cat "$work/opened")"
box=$(windows_titled | grep -vx "$window" | head -n1)
"$x11_probe" close "$box" || fail "could not close the message box"
box_closed() { [[ $(windows_titled | wc -l) -eq 1 ]]; }
wait_for 60 box_closed || fail "the message box did not close"
close_program
[[ -z $(find "$work" -name marker) ]] || fail "a command in the folder's name was run"
echo "PASS: in $folder Rules opens exactly the help file and runs nothing else;" \
    "a folder named Orlena.chm counts as missing"
