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

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_program_run.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/choose_rules.sh"

prefix="$work/game prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# The help file must sit beside the real executable, which the launcher in
# games/ points to.
appdir=$prefix/lib/orlena
launcher=$prefix/games/orlena
[[ -x "$appdir/orlena" && ! -L "$appdir/orlena" ]] || fail "no executable $appdir/orlena"
[[ -f "$appdir/Orlena.chm" ]] || fail "no Orlena.chm beside the executable in $appdir"
[[ -f "$appdir/rules/index.html" ]] || fail "no rules pages beside the executable in $appdir"
[[ -L "$launcher" ]] || fail "$launcher is not a symbolic link"
[[ "$(readlink -f "$launcher")" == "$(readlink -f "$appdir/orlena")" ]] ||
  fail "the launcher does not lead to $appdir/orlena"
[[ "$(readlink "$launcher")" != /* ]] ||
  fail "the launcher link is absolute, so it breaks when the tree is moved (DESTDIR, packages)"
[[ ! -e "$prefix/bin/orlena" ]] || fail "a second launcher in $prefix/bin"

for doc in share/doc/orlena/copyright share/doc/orlena/changelog.gz \
  share/man/man6/orlena.6.gz share/man/ru/man6/orlena.6.gz; do
  [[ -f "$prefix/$doc" ]] || fail "missing $prefix/$doc"
done

# The installed menu entry names the launcher by its full path, quoted for
# the blank in the prefix, and passes the validator.
entry=$prefix/share/applications/$app_id.desktop
grep -qxF "Exec=\"$launcher\"" "$entry" || fail "the menu entry's Exec is $(grep '^Exec=' "$entry")"
grep -qxF "TryExec=$launcher" "$entry" || fail "the menu entry's TryExec is $(grep '^TryExec=' "$entry")"
report=$(desktop-file-validate "$entry" 2>&1)
[[ $? -eq 0 && -z "$report" ]] || fail "desktop-file-validate $entry: $report"

for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f "$icon" ]] || fail "missing icon $icon"
  file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size x $size PNG"
done
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "missing the scalable icon"
compgen -G "$prefix/share/orlena/screenshots/*.png" >/dev/null || fail "no screenshots installed"

# validate-tree checks the installed metainfo against the installed desktop
# entry and icons.
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli validate-tree failed"

start_private_xvfb "$work" || fail "no X server"

# The desktop opens documents through xdg-open; this one only records what
# it was asked to open. Its xdg-mime knows a CHM viewer.
mkdir "$work/shell"
cat >"$work/shell/xdg-open" <<SHELL
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
SHELL
stand_in_xdg_mime "$work/shell"
chmod +x "$work/shell/xdg-open"

# Started by its name, with the launcher's folder on the PATH as in a user's
# shell on Debian.
PATH=$work/shell:$prefix/games:$PATH orlena >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$title" 60 "$program_pid") ||
  fail "no window titled $title appeared, or the program ended first"

choose_rules "$window" || fail "could not choose Help > Rules"
opened_any() { [[ -s "$work/opened" ]]; }
wait_for 60 opened_any || fail "Rules opened no document"
opened=$(head -n1 "$work/opened")
# The blank in the prefix comes percent-encoded, as %20.
[[ "$(url_to_path "$opened")" == "$(readlink -f "$appdir")/Orlena.chm" ]] ||
  fail "Rules opened '$opened', not the Orlena.chm beside the executable"

expect_exit_after_close "$x11_probe" "$window" 60

# From the menu entry: gio runs the Exec line as a desktop's menu does. The
# program is then gio's child, not ours, so it is followed by the process id
# on its window; no session bus, so gio only launches.
DBUS_SESSION_BUS_ADDRESS=disabled: gio launch "$entry" >"$work/menu.log" 2>&1 ||
  { cat "$work/menu.log" >&2; fail "gio could not launch $entry"; }
window=$(wait_for_window "$title" 60) ||
  { cat "$work/menu.log" >&2; fail "no window titled $title appeared after launching the menu entry"; }
also_end=$(xdotool getwindowpid "$window") || fail "no process id on the window started from the menu"
[[ "$(readlink -f "/proc/$also_end/exe")" == "$(readlink -f "$appdir/orlena")" ]] ||
  fail "the menu entry started $(readlink -f "/proc/$also_end/exe"), not $appdir/orlena"
# The desktop knows the window by its class: the entry's id, which the entry
# names in StartupWMClass too.
wm_class=$(xprop -id "$window" WM_CLASS) || fail "xprop could not read the window's WM_CLASS"
echo "$wm_class"
[[ "$wm_class" == "WM_CLASS(STRING) = \"orlena\", \"$app_id\"" ]] ||
  fail "the window's class is not the entry's id $app_id: $wm_class"
grep -qxF "StartupWMClass=$app_id" "$entry" || fail "the entry's StartupWMClass is not $app_id"
close_and_wait_for_exit "$x11_probe" "$window" "$also_end" 60 ||
  fail "the program started from the menu did not end after its window was asked to close"
also_end=
echo "installed program: layout fine; started by the launcher and from the menu entry, shown and closed"
