#!/usr/bin/env bash
# Plays the built program on a real X server as a player would: finds its
# window by title, checks the client area and the picture of a fresh deal,
# draws a card by clicking the pile, closes the window the way a window
# manager does, and expects exit code 0. No window manager runs.
# Usage: play_and_close_test.sh PROGRAM X11_PROBE ARTIFACT_DIR
set -euo pipefail
program=$1
probe=$2
artifacts=$3

readonly green=008000 white=FFFFFF
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_xvfb.sh"
workdir=$(mktemp -d)
program_pid=

cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -n "${window:-}" ]] && "$probe" save "$window" "$artifacts/e2e_failure.ppm" &&
        echo "window picture: $artifacts/e2e_failure.ppm" >&2
    exit 1
}

start_private_xvfb "$workdir" || fail "no X server"

"$program" 2>"$workdir/program.log" &
program_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name 'Орлены Вей' | head -n1) ||
    fail "no window titled Пасьянс \"Орлены Вей\" appeared"

# The window is mapped before its first paint has arrived. Rows above the
# table belong to the menu bar, so once the deal is on the screen the first
# row of table green is the client area's top; until then the scan may find
# nothing, or green that a later paint moves.
painted_menu_height() {
    local y
    for y in $(seq 0 60); do
        [[ $("$probe" pixels "$window" 300 "$y") == "$green" ]] || continue
        # The deal is on the screen once the pile's bottom card shows its
        # white corner at client (619, 314).
        [[ $("$probe" pixels "$window" 619 $((314 + y))) == "$white" ]] && echo "$y"
        return 0
    done
}
menu=
for _ in $(seq 200); do
    menu=$(painted_menu_height)
    [[ -n "$menu" ]] && break
    sleep 0.05
done
[[ -n "$menu" ]] || fail "no painted deal below the menu bar within 10 s"

width=$(xwininfo -id "$window" | awk '/^ *Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/^ *Height:/ {print $2}')
[[ "$width" == 704 ]] || fail "client width $width, expected 704"
[[ $((height - menu)) == 444 ]] || fail "client height $((height - menu)), expected 444"

# The colour of client pixel (x, y).
pixel() { "$probe" pixels "$window" "$1" $(($2 + menu)); }
expect_pixel() {
    local actual
    actual=$(pixel "$1" "$2")
    [[ "$actual" == "$3" ]] || fail "client pixel ($1, $2) is $actual, expected $3 ($4)"
}
expect_not_pixel() {
    local actual
    actual=$(pixel "$1" "$2")
    [[ "$actual" != "$3" ]] || fail "client pixel ($1, $2) is $actual ($4)"
}

expect_pixel 300 200 "$green" "the table"
expect_pixel 300 424 "$green" "the table's last row above the status bar"
expect_not_pixel 300 425 "$green" "the status bar covers the bottom 19 rows"
for left in 6 82 158; do
    expect_pixel "$left" 6 "$white" "the cut corner of the card at ($left, 6)"
    expect_not_pixel $((left + 35)) 54 "$green" "the card at ($left, 6)"
done
expect_pixel 78 50 "$green" "the gap between the first two cards"
expect_pixel 269 54 "$green" "no fourth card yet"
expect_pixel 619 314 "$white" "the bottom card's corner of the pile"
expect_not_pixel 664 372 "$green" "the pile"
expect_pixel 699 419 "$white" "the top card's far corner of the pile"
expect_pixel 700 419 "$green" "right of the pile"
expect_pixel 699 420 "$green" "below the pile"

xdotool mousemove --window "$window" 650 $((350 + menu)) click 1
for _ in $(seq 100); do
    [[ $(pixel 269 54) != "$green" ]] && break
    sleep 0.05
done
expect_not_pixel 269 54 "$green" "a fourth card after clicking the pile"
expect_pixel 234 6 "$white" "the cut corner of the fourth card at (234, 6)"
"$probe" save "$window" "$artifacts/e2e_after_draw.ppm"

"$probe" close "$window"
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after the close request"
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status == 0 ]] || fail "exit code $status, expected 0; log: $(cat "$workdir/program.log")"
echo "PASS: window found, client 704 x 444, deal and pile shown, draw by click, closed with exit code 0"
