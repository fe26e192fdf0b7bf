# Sourced by the end-to-end tests that play the program's main window on an
# X server without a window manager, where the X window holds the menu bar
# over the client area. Needs the X11 probe in $probe, the window in
# $window, the program's process in $program_pid, its output in
# $workdir/program.log and where a picture of a failure goes in
# $failure_picture.
source "$(dirname "${BASH_SOURCE[0]}")/../support/program_windows.sh"

readonly green=008000 white=FFFFFF

# fail MESSAGE ends the test with MESSAGE, a picture of the window and the
# program's output.
fail() {
    echo "FAIL: $*" >&2
    [[ -n "${window:-}" ]] && "$probe" save "$window" "$failure_picture" &&
        echo "window picture: $failure_picture" >&2
    [[ -s "$workdir/program.log" ]] && echo "program's output: $(cat "$workdir/program.log")" >&2
    exit 1
}

# The window is mapped before its first paint has arrived. Rows above the
# table belong to the menu bar, so once the deal is on the screen the first
# row of table green is the client area's top; until then the scan may find
# nothing, or green that a later paint moves. Prints the menu bar's height
# once the deal is there: the pile's bottom card then shows its white corner
# at client (619, 314).
painted_menu_height() {
    local y
    for y in $(seq 0 60); do
        [[ $("$probe" pixels "$window" 300 "$y") == "$green" ]] || continue
        [[ $("$probe" pixels "$window" 619 $((314 + y))) == "$white" ]] || return 1
        echo "$y"
        return 0
    done
    return 1
}

# wait_for_painted_deal SECONDS sets `menu` to the menu bar's height once the
# first deal is on the screen, and checks that the client area is 704 x 444.
wait_for_painted_deal() {
    local deadline=$((SECONDS + $1)) width height
    until menu=$(painted_menu_height); do
        process_ended "$program_pid" && fail "the program ended"
        ((SECONDS < deadline)) || fail "no painted deal below the menu bar within $1 s"
        sleep 0.05
    done
    width=$(xwininfo -id "$window" | awk '/^ *Width:/ {print $2}')
    height=$(xwininfo -id "$window" | awk '/^ *Height:/ {print $2}')
    [[ "$width" == 704 ]] || fail "client width $width, expected 704"
    [[ $((height - menu)) == 444 ]] || fail "client height $((height - menu)), expected 444"
}

# click_client X Y: a left click at the client point (X, Y).
click_client() {
    xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1
}
