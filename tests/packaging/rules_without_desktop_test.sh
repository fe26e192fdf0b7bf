#!/usr/bin/env bash
# Help > Rules on a plain window manager, with no desktop environment named,
# on three desktops: one with a CHM viewer (and a browser), one with a
# browser only, one with neither. The real xdg-open and xdg-mime find the
# viewer by themselves, as on a fresh Debian install: the file's type with
# `file`, the viewer from the MIME cache that update-desktop-database
# (desktop-file-utils) writes when a viewer is installed; no mimeapps.list
# names one. The viewer and the browser are stand-ins registered in a private
# data folder, the only one; each notes what it was given and who started
# it. The real program runs on a private Xvfb display.
#   - CHM viewer: it gets Orlena.chm, from xdg-open.
#   - browser only: it gets the rules pages beside the program, from
#     xdg-open (xdg-open alone would have handed it the CHM file).
#   - neither: the program says so in a box of its own; nothing is started.
# Usage: rules_without_desktop_test.sh PROGRAM X11_PROBE
set -uo pipefail
program=$1
x11_probe=$2
title='Пасьянс "Орлены Вей"'
chm_type=application/vnd.ms-htmlhelp

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_program_run.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/choose_rules.sh"

[[ -x /usr/bin/xdg-open ]] || fail "no /usr/bin/xdg-open (package xdg-utils)"
[[ -x /usr/bin/file ]] || fail "no /usr/bin/file (package file)"
command -v update-desktop-database >/dev/null || fail "no update-desktop-database (package desktop-file-utils)"
help_file=$(readlink -f "$(dirname "$program")/Orlena.chm")
[[ -f "$help_file" ]] || fail "no Orlena.chm beside $program"

# A fresh user: an empty home and configuration, no desktop named, no
# session bus, no browser set, and the system's commands only.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CONFIG_DIRS=$work/etc/xdg
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_DIRS"
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID LXQT_SESSION_CONFIG DESKTOP \
    DBUS_SESSION_BUS_ADDRESS BROWSER XDG_MENU_PREFIX
export PATH=/usr/local/bin:/usr/bin:/bin

pages=$(readlink -f "$(dirname "$program")/rules/index.html")
[[ -f "$pages" ]] || fail "no rules pages beside $program"

# A stand-in viewer NAME notes its arguments and its parent in $work/NAME-*.
make_stand_in() {
    cat >"$work/bin/$1" <<SHELL
#!/bin/sh
tr '\0' ' ' </proc/\$PPID/cmdline >"$work/$1-parent"
for argument in "\$@"; do printf '%s\n' "\$argument"; done >"$work/$1-arguments"
echo -- >>"$work/$1-arguments"
SHELL
    chmod +x "$work/bin/$1"
}
mkdir -p "$work/bin"
make_stand_in chm-viewer
make_stand_in browser

# A desktop whose data folder registers the stand-ins named, as packages do:
# their desktop entries and the MIME cache of update-desktop-database. It is
# the only data folder, so that the system's own browser stays out.
desktop_with() {
    local data=$work/share-$1 name type
    shift
    rm -rf "$data"
    mkdir -p "$data/applications"
    for name in "$@"; do
        type=$chm_type
        [[ $name == browser ]] && type=text/html
        cat >"$data/applications/orlena-test-$name.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=$name stand-in
Exec=$work/bin/$name %f
MimeType=$type;
NoDisplay=true
ENTRY
    done
    update-desktop-database "$data/applications" || fail "update-desktop-database failed"
    export XDG_DATA_DIRS=$data
    rm -f "$work"/*-arguments "$work"/*-parent
}

start_private_xvfb "$work" || fail "no X server"

# start_and_choose_rules starts the program and chooses Help > Rules; sets
# $window.
start_and_choose_rules() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(wait_for_window "$title" 60 "$program_pid") ||
        fail "no window titled $title appeared, or the program ended first"
    choose_rules "$window" || fail "could not choose Help > Rules"
}

# expect_opened NAME FILE: stand-in NAME got FILE alone, from xdg-open.
expect_opened() {
    local name=$1 file=$2 arguments parent
    noted() { grep -qx -- -- "$work/$name-arguments" 2>/dev/null; }
    wait_for 60 noted || fail "Rules started no $name"
    mapfile -t arguments <"$work/$name-arguments"
    [[ ${#arguments[@]} -eq 2 && "${arguments[0]}" == "$file" ]] ||
        fail "the $name got '${arguments[*]}', not $file"
    parent=$(cat "$work/$name-parent")
    [[ "$parent" == *" /usr/bin/xdg-open "* ]] || fail "the $name was started by '$parent', not by xdg-open"
}

desktop_with viewer chm-viewer browser
[[ "$(xdg-mime query filetype "$help_file")" == "$chm_type" ]] ||
    fail "xdg-mime takes $help_file for '$(xdg-mime query filetype "$help_file")', not $chm_type"
[[ "$(xdg-mime query default "$chm_type")" == orlena-test-chm-viewer.desktop ]] ||
    fail "xdg-mime names '$(xdg-mime query default "$chm_type")' as the CHM viewer"
start_and_choose_rules
expect_opened chm-viewer "$help_file"
expect_exit_after_close "$x11_probe" "$window" 60
[[ ! -e "$work/browser-arguments" ]] || fail "the browser was started too"
echo "PASS: with a CHM viewer, xdg-open opened $help_file in it"

desktop_with browser browser
[[ -z "$(xdg-mime query default "$chm_type")" ]] || fail "a CHM viewer is registered"
start_and_choose_rules
expect_opened browser "$pages"
expect_exit_after_close "$x11_probe" "$window" 60
echo "PASS: with a browser only, xdg-open opened $pages in it"

desktop_with nothing
start_and_choose_rules
# The box is a second window of the program with the title as its caption.
boxes() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$title\$" 2>/dev/null | grep -vx "$window"; }
wait_for 60 boxes >/dev/null || fail "Rules with no viewer showed no box"
[[ -z "$(ls "$work"/*-arguments 2>/dev/null)" ]] || fail "a stand-in was started: $(ls "$work")"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=
echo "PASS: with no viewer at all, Rules said so in a box"
