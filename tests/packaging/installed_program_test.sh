#!/usr/bin/env bash
# Installs the project into a temporary prefix whose name has a blank, checks
# the installed layout, then on a private Xvfb display:
#   - starts the installed program through its launcher on the PATH, finds
#     its window by title, chooses Help > Rules (the program must find
#     Orlena.chm beside its real executable although it was started through
#     the link), asks the window to close as a window manager would, and
#     expects exit code 0;
#   - starts it from its menu entry as a desktop does (gio launch) and closes
#     it again.
# Usage: installed_program_test.sh BUILD_DIR X11_PROBE
set -uo pipefail
build=$1
x11_probe=$2
app_id=io.github.orlena.Orlena
title='Пасьянс "Орлены Вей"'

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/choose_rules.sh"
work=$(mktemp -d)
program_pid=
menu_pid=
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
  [[ -n "$menu_pid" ]] && kill "$menu_pid" 2>/dev/null
  stop_private_xvfb
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/game prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; die "cmake --install failed"; }

# The help file must sit beside the real executable, which the launcher in
# games/ points to.
appdir=$prefix/lib/orlena
launcher=$prefix/games/orlena
[[ -x "$appdir/orlena" && ! -L "$appdir/orlena" ]] || die "no executable $appdir/orlena"
[[ -f "$appdir/Orlena.chm" ]] || die "no Orlena.chm beside the executable in $appdir"
[[ -L "$launcher" ]] || die "$launcher is not a symbolic link"
[[ "$(readlink -f "$launcher")" == "$(readlink -f "$appdir/orlena")" ]] ||
  die "the launcher does not lead to $appdir/orlena"
[[ "$(readlink "$launcher")" != /* ]] ||
  die "the launcher link is absolute, so it breaks when the tree is moved (DESTDIR, packages)"
[[ ! -e "$prefix/bin/orlena" ]] || die "a second launcher in $prefix/bin"

for doc in share/doc/orlena/copyright share/doc/orlena/changelog.gz \
  share/man/man6/orlena.6.gz share/man/ru/man6/orlena.6.gz; do
  [[ -f "$prefix/$doc" ]] || die "missing $prefix/$doc"
done

# The installed menu entry names the launcher by its full path, quoted for
# the blank in the prefix, and passes the validator.
entry=$prefix/share/applications/$app_id.desktop
grep -qxF "Exec=\"$launcher\"" "$entry" || die "the menu entry's Exec is $(grep '^Exec=' "$entry")"
grep -qxF "TryExec=$launcher" "$entry" || die "the menu entry's TryExec is $(grep '^TryExec=' "$entry")"
report=$(desktop-file-validate "$entry" 2>&1)
[[ $? -eq 0 && -z "$report" ]] || die "desktop-file-validate $entry: $report"

for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f "$icon" ]] || die "missing icon $icon"
  file -b "$icon" | grep -q "PNG image data, $size x $size," || die "$icon is not a $size x $size PNG"
done
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || die "missing the scalable icon"
compgen -G "$prefix/share/orlena/screenshots/*.png" >/dev/null || die "no screenshots installed"

# validate-tree checks the installed metainfo against the installed desktop
# entry and icons.
appstreamcli validate-tree --no-net --explain "$prefix" || die "appstreamcli validate-tree failed"

start_private_xvfb "$work" || die "no X server"

# The desktop opens documents through xdg-open; this one only records what
# it was asked to open.
mkdir "$work/shell"
cat >"$work/shell/xdg-open" <<SHELL
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
SHELL
chmod +x "$work/shell/xdg-open"

# Waits up to 30 s for the program's window and prints its id; gives up
# early when process $1, if given, has ended.
wait_for_window() {
  local pid=${1:-} window
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
    [[ -n "$window" ]] && { echo "$window"; return 0; }
    [[ -z "$pid" ]] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A process that is not our child may stay a zombie until some other
# process reaps it; it has ended all the same.
process_ended() {
  [[ -r "/proc/$1/stat" ]] || return 0
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [[ -z "$state" || "$state" == Z ]]
}

# Started by its name, with the launcher's folder on the PATH as in a user's
# shell on Debian.
PATH=$work/shell:$prefix/games:$PATH orlena >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$program_pid") ||
  { cat "$work/program.log" >&2; die "no window titled $title appeared within 30 s"; }

choose_rules "$window" || die "could not choose Help > Rules"
for _ in $(seq 100); do
  [[ -s "$work/opened" ]] && break
  sleep 0.05
done
[[ -s "$work/opened" ]] || { cat "$work/program.log" >&2; die "Rules opened no document"; }
opened=$(head -n1 "$work/opened")
# A file URL, percent-encoded: the blank in the prefix is %20.
opened_path=${opened#file://}
opened_path=$(printf '%b' "${opened_path//%/\\x}")
[[ "$opened_path" == "$(readlink -f "$appdir")/Orlena.chm" ]] ||
  die "Rules opened '$opened', not the Orlena.chm beside the executable"

"$x11_probe" close "$window" || die "could not send the close request"
for _ in $(seq 200); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && die "the program did not exit within 20 s of the close request"
wait "$program_pid"
status=$?
program_pid=
[[ $status -eq 0 ]] || { cat "$work/program.log" >&2; die "the program exited with code $status"; }

# From the menu entry: gio runs the Exec line as a desktop's menu does. The
# program is then gio's child, not ours, so it is followed by the process id
# on its window; no session bus, so gio only launches.
DBUS_SESSION_BUS_ADDRESS=disabled: gio launch "$entry" >"$work/menu.log" 2>&1 ||
  { cat "$work/menu.log" >&2; die "gio could not launch $entry"; }
window=$(wait_for_window) ||
  { cat "$work/menu.log" >&2; die "no window titled $title appeared within 30 s of launching the menu entry"; }
menu_pid=$(xdotool getwindowpid "$window") || die "no process id on the window started from the menu"
[[ "$(readlink -f "/proc/$menu_pid/exe")" == "$(readlink -f "$appdir/orlena")" ]] ||
  die "the menu entry started $(readlink -f "/proc/$menu_pid/exe"), not $appdir/orlena"
"$x11_probe" close "$window" || die "could not send the close request"
for _ in $(seq 200); do
  process_ended "$menu_pid" && break
  sleep 0.1
done
process_ended "$menu_pid" || die "the program started from the menu did not exit within 20 s"
menu_pid=
echo "installed program: layout fine; started by the launcher and from the menu entry, shown and closed"
