#!/usr/bin/env bash
# Help > Rules on a plain window manager, with no desktop environment named:
# the real xdg-open must find the CHM viewer by itself, as on a fresh Debian
# install with the package's Recommends. It learns the file's type with
# `file` and the viewer from the MIME cache that update-desktop-database
# (desktop-file-utils) writes when a viewer is installed; no mimeapps.list
# names one. The viewer here is a stand-in registered for CHM files in a
# private data folder; it notes what it was given and who started it. The
# real program runs on a private Xvfb display.
# Usage: rules_without_desktop_test.sh PROGRAM X11_PROBE
set -uo pipefail
program=$1
x11_probe=$2
title='Пасьянс "Орлены Вей"'
chm_type=application/vnd.ms-htmlhelp
viewer_id=orlena-test-chm-viewer.desktop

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

# The viewer is installed as a package installs one: its desktop entry in a
# system data folder, and the MIME cache written by update-desktop-database.
# The private folder comes first, before the system's /usr/share, which
# keeps the MIME database.
data=$work/share
mkdir -p "$data/applications" "$work/bin"
cat >"$work/bin/chm-viewer" <<SHELL
#!/bin/sh
tr '\0' ' ' </proc/\$PPID/cmdline >"$work/viewer-parent"
for argument in "\$@"; do printf '%s\n' "\$argument"; done >"$work/viewer-arguments"
echo -- >>"$work/viewer-arguments"
SHELL
chmod +x "$work/bin/chm-viewer"
cat >"$data/applications/$viewer_id" <<ENTRY
[Desktop Entry]
Type=Application
Name=CHM viewer stand-in
Exec=$work/bin/chm-viewer %f
MimeType=$chm_type;
NoDisplay=true
ENTRY
update-desktop-database "$data/applications" || fail "update-desktop-database failed"
export XDG_DATA_DIRS=$data:/usr/share

# What xdg-open will ask itself: the type of the help file and the viewer
# for that type.
type=$(xdg-mime query filetype "$help_file")
[[ "$type" == "$chm_type" ]] || fail "xdg-mime takes $help_file for '$type', not $chm_type"
default=$(xdg-mime query default "$chm_type")
[[ "$default" == "$viewer_id" ]] || fail "xdg-mime names '$default' as the CHM viewer, not $viewer_id"

start_private_xvfb "$work" || fail "no X server"
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$title" 60 "$program_pid") ||
    fail "no window titled $title appeared, or the program ended first"

choose_rules "$window" || fail "could not choose Help > Rules"
# The viewer's note is complete once its closing "--" line is there.
viewer_noted() { grep -qx -- -- "$work/viewer-arguments" 2>/dev/null; }
wait_for 60 viewer_noted || fail "Rules started no viewer"
mapfile -t arguments <"$work/viewer-arguments"
[[ ${#arguments[@]} -eq 2 && "${arguments[0]}" == "$help_file" ]] ||
    fail "the viewer got '${arguments[*]}', not $help_file"
parent=$(cat "$work/viewer-parent")
[[ "$parent" == *" /usr/bin/xdg-open "* ]] || fail "the viewer was started by '$parent', not by xdg-open"

expect_exit_after_close "$x11_probe" "$window" 60
echo "PASS: with no desktop named, xdg-open opened $help_file in the viewer registered for $chm_type"
