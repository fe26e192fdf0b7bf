#!/usr/bin/env bash
# Installs the project into a temporary prefix, checks the installed layout,
# then starts the installed program through its launcher on a private Xvfb
# display, finds its window by title, chooses Help > Rules (the program must
# find Orlena.chm beside its real executable although it was started through
# the link), asks the window to close as a window manager would, and expects
# exit code 0.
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
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
  stop_private_xvfb
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; die "cmake --install failed"; }

# The help file must sit beside the real executable, which the launcher on
# the PATH points to.
appdir=$prefix/lib/orlena
[[ -x "$appdir/orlena" && ! -L "$appdir/orlena" ]] || die "no executable $appdir/orlena"
[[ -f "$appdir/Orlena.chm" ]] || die "no Orlena.chm beside the executable in $appdir"
[[ -L "$prefix/bin/orlena" ]] || die "$prefix/bin/orlena is not a symbolic link"
[[ "$(readlink -f "$prefix/bin/orlena")" == "$(readlink -f "$appdir/orlena")" ]] ||
  die "the launcher does not lead to $appdir/orlena"
[[ "$(readlink "$prefix/bin/orlena")" != /* ]] ||
  die "the launcher link is absolute, so it breaks when the tree is moved (DESTDIR, packages)"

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

# Started by the name on the PATH, as the desktop entry does.
PATH=$work/shell:$prefix/bin:$PATH orlena >"$work/program.log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) && [[ -n "$window" ]] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$window" ]] || { cat "$work/program.log" >&2; die "no window titled $title appeared within 30 s"; }

choose_rules "$window" || die "could not choose Help > Rules"
for _ in $(seq 100); do
  [[ -s "$work/opened" ]] && break
  sleep 0.05
done
[[ -s "$work/opened" ]] || { cat "$work/program.log" >&2; die "Rules opened no document"; }
opened=$(head -n1 "$work/opened")
[[ "${opened#file://}" == "$(readlink -f "$appdir")/Orlena.chm" ]] ||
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
echo "installed program: layout fine, window shown and closed, exit code 0"
