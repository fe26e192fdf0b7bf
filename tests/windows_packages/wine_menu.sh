# Sourced, after package_test_tools.sh, by the tests that choose Help > Rules
# in the game's window under Wine, which draws the Win32 menu bar itself;
# needs xdotool.
#
# choose_rules_under_wine WINDOW PID clicks the first menu of the menu bar
# of WINDOW (of the process PID) and goes left with the Left key until the
# last menu, Help, is open: Left from the first menu wraps round to the last,
# passing the window's system menu, which opens at the same left edge as the
# first menu, on the way. Return then chooses Help's first item, Rules. A
# click and the keys Left and Return reach the program whatever the keymap.
# Returns 1 with a message on stderr when a menu does not open within a
# minute.

# The visible windows of process PID other than WINDOW: its menu popups.
wine_popups() {
  xdotool search --onlyvisible --pid "$2" 2>/dev/null | grep -vx "$1" || true
}

screen_x() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}'
}

choose_rules_under_wine() {
  local window=$1 pid=$2 popup first_x x
  xdotool mousemove --window "$window" 20 9 click 1
  popup=$(wait_for_popup 60 none wine_popups "$window" "$pid") ||
    { echo "no menu opened on a click on the menu bar" >&2; return 1; }
  # Wine destroys a popup's window once the popup closes.
  first_x=$(screen_x "$popup")
  for _ in 1 2; do
    xdotool key Left
    popup=$(wait_for_popup 60 "$popup" wine_popups "$window" "$pid") ||
      { echo "no menu opened on the Left key" >&2; return 1; }
    x=$(screen_x "$popup")
    [[ -n "$x" ]] || { echo "menu $popup closed at once" >&2; return 1; }
    if ((x > first_x)); then
      xdotool key Return
      return 0
    fi
  done
  echo "the Help menu did not open" >&2
  return 1
}
