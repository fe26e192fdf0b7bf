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

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_program_run.sh"
# Its fail, which also saves a picture of the window, replaces the run's.
source "$(dirname "${BASH_SOURCE[0]}")/played_window.sh"
workdir=$work
failure_picture=$artifacts/e2e_failure.ppm

start_private_xvfb "$work" || fail "no X server"

"$program" 2>"$workdir/program.log" &
program_pid=$!

window=$(wait_for_window 'Пасьянс "Орлены Вей"' 60 "$program_pid") ||
    fail "no window titled Пасьянс \"Орлены Вей\" appeared"
wait_for_painted_deal 60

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

click_client 650 350
fourth_card_shown() { [[ $(pixel 269 54) != "$green" ]]; }
wait_for 60 fourth_card_shown || fail "no fourth card at (234, 6) after clicking the pile"
expect_not_pixel 269 54 "$green" "a fourth card after clicking the pile"
expect_pixel 234 6 "$white" "the cut corner of the fourth card at (234, 6)"
"$probe" save "$window" "$artifacts/e2e_after_draw.ppm"

expect_exit_after_close "$probe" "$window" 60
echo "PASS: window found, client 704 x 444, deal and pile shown, draw by click, closed with exit code 0"
