# Sourced by the tests of the Windows packages. They share one Wine session
# (a fresh prefix, its wineserver and a private Xvfb; see
# tests/support/wine_session.sh) and play a player with a Russian Windows.
#
# use_package_session SESSION_FILE LOCALE_DIR X11_PROBE, the first
# arguments of every package test, reads the session, sets probe to the X11
# probe and sets the command russian_wine, an array: Wine under the Russian
# locale compiled into LOCALE_DIR (ru_RU.UTF-8, from localedef). Wine then takes Windows-1251
# for the ANSI code page, as a Russian Windows does, so that programs with an
# ANSI command line, such as the help viewer hh.exe, get Cyrillic paths
# whole. It starts through env, which runs Wine in its own process, so that
# $! of "${russian_wine[@]}" PROGRAM & is the program's process.
#
# wine_in_locale LOCALE sets the array locale_wine to Wine under LOCALE, one
# of those compiled into LOCALE_DIR, in the same way.

source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_tools.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/program_windows.sh"

use_package_session() {
  open_wine_session "$1" || fail "no Wine session to run in; the fixture test windows_packages_session_start makes it"
  [[ -d "$2/ru_RU.UTF-8" ]] || fail "no compiled Russian locale in $2"
  locale_dir=$2
  wine_in_locale ru_RU.UTF-8
  russian_wine=("${locale_wine[@]}")
  probe=$3
}

wine_in_locale() {
  [[ -d "$locale_dir/$1" ]] || fail "no compiled locale $1 in $locale_dir"
  locale_wine=(env "LOCPATH=$locale_dir" "LC_ALL=$1" "$WINE")
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

unix_path() { "$WINE" winepath -u "$1" 2>/dev/null; }

# The value NAME of registry key KEY as text; fails when it is missing. reg
# writes in the console's code page, which is CP866 for Russian.
reg_value() {
  local answer errors status output
  answer=$(mktemp)
  errors=$(mktemp)
  "${russian_wine[@]}" reg query "$1" /v "$2" >"$answer" 2>"$errors"
  status=$?
  # Why it failed, should it: reg's own words, or Wine's.
  local why
  why=$(tr -d '\r' <"$errors" | tail -n 3 | tr '\n' ' ')
  output=$(iconv -f CP866 -t UTF-8 <"$answer" | tr -d '\r')
  rm -f "$answer" "$errors"
  ((status == 0)) ||
    fail "no value $2 in $1 (reg query ended with exit code $status: $(tail -n 2 <<<"$output" | tr '\n' ' ')$why)"
  sed -n "s/^    $2    REG_[A-Z_]*    //p" <<<"$output"
}

reg_key_exists() { "$WINE" reg query "$1" >/dev/null 2>&1; }

readonly uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly start_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'

# What an installer changes for all users: the folders in Program Files, the
# Start menu and the list of installed programs.
system_state() {
  ls -A "$(unix_path 'C:\Program Files')"
  (cd "$(unix_path "$start_menu")" && find . | LC_ALL=C sort)
  "$WINE" reg query "$uninstall_keys" | tr -d '\r' | LC_ALL=C sort
}

# expect_state_as SYSTEM_STATE WHAT fails, showing the difference, when
# system_state is no longer SYSTEM_STATE.
expect_state_as() {
  local now
  now=$(system_state)
  [[ "$now" == "$1" ]] || fail "$2 changed Program Files, the Start menu or the list of installed programs:
$(diff <(echo "$1") <(echo "$now"))"
}

# The visible windows whose X11 class (a Windows program's is the name of
# its .exe) matches CLASS_REGEX and whose title is TITLE.
windows_of() {
  local window
  for window in $(xdotool search --onlyvisible --class "$1" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "$2" ]] && echo "$window"
  done
  return 0
}

# The visible windows of the display, for a failure's message: a box of
# the program's (a dialog's class is #32770) or another program's window
# where its own was looked for.
shown_windows() {
  local window class list=
  for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    class=$(xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS([A-Z_]*) = //p')
    [[ -n "$class" ]] && list+=" [$class: $(xdotool getwindowname "$window" 2>/dev/null)]"
  done
  echo "visible windows:${list:- none}"
}

# find_window CLASS_REGEX TITLE SECONDS prints the only window windows_of
# finds, waiting up to SECONDS for it to appear.
find_window() {
  local deadline=$((SECONDS + $3)) found
  until found=$(windows_of "$1" "$2") && [[ -n "$found" ]]; do
    ((SECONDS < deadline)) || fail "no window of class $1 titled $2 appeared in $3 s; $(shown_windows)"
    sleep 0.1
  done
  [[ $(wc -l <<<"$found") == 1 ]] || fail "more than one window of class $1 titled $2"
  echo "$found"
}

# For the cleanup of a test: end_programs PID... ends those processes at once,
# and end_programs_with_windows CLASS_REGEX the programs with visible windows
# of that class. Left running, they would keep the test's output open and
# stand in the way of the next test of the session.
end_programs() {
  local pid
  for pid in "$@"; do
    [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
  done
  return 0
}

end_programs_with_windows() {
  local window
  for window in $(xdotool search --onlyvisible --class "$1" 2>/dev/null); do
    end_programs "$(xdotool getwindowpid "$window" 2>/dev/null)"
  done
}

# close_window X11_PROBE WINDOW: asks WINDOW to close as a window manager
# does (Wine turns the request into WM_CLOSE) and waits until the process
# that owns it has ended.
close_window() {
  local probe=$1 window=$2 pid
  pid=$(xdotool getwindowpid "$window") || fail "window $window has no process id"
  close_and_wait_for_exit "$probe" "$window" "$pid" 60 || fail "window $window did not close"
}
