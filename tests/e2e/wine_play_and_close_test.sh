#!/usr/bin/env bash
# Plays the Windows program under Wine as a player would, in the Wine session
# of the test run (its private Xvfb, no window manager): finds the window by
# its title, checks the client area, compares the first deal pixel for pixel
# with the cells of the card sheet at their places, draws a fourth card by
# clicking the pile, closes the window the way a window manager does, and
# expects exit code 0.
# Usage: wine_play_and_close_test.sh SESSION_FILE ORLENA_EXE X11_PROBE CARD_SHEET_PNG ARTIFACT_DIR
set -euo pipefail
session_file=$1
program=$2
probe=$3
sheet_png=$4
artifacts=$5

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/wine_tools.sh"
source "$here/played_window.sh"
open_wine_session "$session_file" || exit 1

readonly title='Пасьянс "Орлены Вей"'
readonly card_width=71 card_height=96 back_6=41
workdir=$(mktemp -d "$WINE_SESSION_DIR/e2e.XXXXXX")
failure_picture=$artifacts/wine_e2e_failure.ppm
program_pid=

cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

sheet=$workdir/cards.ppm
pngtopnm "$sheet_png" >"$sheet" || fail "cannot read the card sheet $sheet_png"

"$WINE" "$program" </dev/null >"$workdir/program.log" 2>&1 &
program_pid=$!

window=$(wait_for_window "$title" 60 "$program_pid") || fail "no window titled $title appeared"
wait_for_painted_deal 60

# The index of the sheet cell that the card-sized area at client (x, y)
# shows exactly, or -1.
cell_at() { "$probe" cell "$window" "$1" $(($2 + menu)) "$sheet" "$card_width" "$card_height"; }

# The row's first three cards are three different faces; the pile's top card,
# drawn last, shows back 6 whole.
faces=()
for left in 6 82 158; do
    face=$(cell_at "$left" 6)
    ((face >= 0 && face < 36)) || fail "the card at ($left, 6) is not a face of the sheet ($face)"
    faces+=("$face")
done
[[ $(printf '%s\n' "${faces[@]}" | sort -u | wc -l) == 3 ]] ||
    fail "the deal repeats a card: ${faces[*]}"
[[ $(cell_at 629 324) == "$back_6" ]] || fail "the pile's top card at (629, 324) is not back 6"
[[ $(cell_at 234 6) == -1 ]] || fail "a fourth card before any draw"

click_client 650 350
fourth=-1
fourth_card_shown() { fourth=$(cell_at 234 6) && [[ "$fourth" != -1 ]]; }
wait_for 60 fourth_card_shown || fail "no fourth card at (234, 6) after clicking the pile"
((fourth >= 0 && fourth < 36)) || fail "no fourth face at (234, 6) after clicking the pile"
for face in "${faces[@]}"; do
    [[ "$face" != "$fourth" ]] || fail "the fourth card repeats the face $face"
done
"$probe" save "$window" "$artifacts/wine_e2e_after_draw.ppm"

expect_exit_after_close "$probe" "$window" 60
echo "PASS: window found, client 704 x 444, deal (faces ${faces[*]}, pile back 6) shown" \
    "pixel for pixel, face $fourth drawn by click, closed with exit code 0"
