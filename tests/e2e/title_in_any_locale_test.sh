#!/usr/bin/env bash
# The window's title reads the same to every program on the display whatever
# locale the player starts the game in: the title the window manager shows
# (_NET_WM_NAME) and the older one other programs read (WM_NAME), in a UTF-8
# locale, in C, and in a locale this machine has not generated, given by
# LC_ALL or by LANG alone.
# Usage: title_in_any_locale_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_program_run.sh"
readonly title='Пасьянс "Орлены Вей"'
start_private_xvfb "$work" || fail "no X server"
export LC_ALL=C.UTF-8

# Each case: LC_ALL (none where empty), LANG.
for locale in C.UTF-8:C.UTF-8 C:C xx_XX.UTF-8:xx_XX.UTF-8 :xx_XX.UTF-8 :C; do
  all=${locale%%:*}
  lang=${locale#*:}
  if [[ -n "$all" ]]; then
    LC_ALL=$all LANG=$lang "$program" 2>"$work/program.log" &
  else
    env -u LC_ALL -u LC_CTYPE LANG="$lang" "$program" 2>"$work/program.log" &
  fi
  program_pid=$!
  window=$(wait_for_window "$title" 60 "$program_pid") ||
    fail "with LC_ALL=$all LANG=$lang no window titled $title appeared"
  for property in _NET_WM_NAME WM_NAME; do
    # xprop quotes the text and escapes the quotes inside a UTF-8 one only.
    read -r value < <(xprop -id "$window" -notype "$property" | sed 's/^[^=]*= //; s/\\"/"/g')
    [[ "$value" == "\"$title\"" ]] ||
      fail "with LC_ALL=$all LANG=$lang the window's $property is $value"
  done
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
done
echo "PASS: the title reads alike in every locale"
