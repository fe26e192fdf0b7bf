# Sourced by the scripts that drive the program's windows on an X server (a
# private Xvfb, or a Wine session's) as a player would, with xdotool and the
# X11 probe of tests/e2e. Every wait polls for its condition and returns as
# soon as it holds; its bound in seconds only guards against a hang.

# wait_for SECONDS COMMAND... runs COMMAND until it succeeds; returns 1 if it
# still fails after SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# process_ended PID: whether process PID has ended. A child of the caller
# that ended but was not waited for yet, and a process that only another
# will reap, count as ended.
process_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    [[ "$stat" =~ ^[0-9]+\ \(.*\)\ Z ]]
}

# The first visible window titled exactly TITLE, if any; with PID, only a
# window of that process (other programs on the display may show the title).
window_titled() {
    local found
    if [[ -n "${2:-}" ]]; then
        found=$(xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | head -n1)
    else
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    fi
    [[ -n "$found" ]] && echo "$found"
}

# wait_for_window TITLE SECONDS [PID] prints the first visible window titled
# exactly TITLE, of process PID where given, once there is one; returns 1
# after SECONDS, or as soon as process PID has ended.
wait_for_window() {
    # Not named title: the callers keep theirs read-only.
    local wanted=$1 deadline=$((SECONDS + $2)) pid=${3:-}
    until window_titled "$wanted" "$pid"; do
        [[ -z "$pid" ]] || ! process_ended "$pid" || return 1
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# wait_for_popup SECONDS EXCEPT LISTER... waits until the command LISTER...
# lists exactly one window other than EXCEPT (a menu popup of the program)
# and prints it; returns 1 when that does not come within SECONDS.
wait_for_popup() {
    local deadline=$((SECONDS + $1)) except=$2 popups
    shift 2
    while ((SECONDS < deadline)); do
        popups=$("$@" | grep -vx "$except" || true)
        if [[ -n "$popups" && $(wc -l <<<"$popups") -eq 1 ]]; then
            echo "$popups"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# close_and_wait_for_exit X11_PROBE WINDOW PID SECONDS asks WINDOW to close
# as a window manager does and waits until process PID has ended; returns 1
# with a message on stderr when the request fails or PID still runs after
# SECONDS. A caller whose child PID is reaps it with `wait` for its status.
close_and_wait_for_exit() {
    local probe=$1 window=$2 pid=$3 seconds=$4
    "$probe" close "$window" || { echo "could not ask window $window to close" >&2; return 1; }
    wait_for "$seconds" process_ended "$pid" ||
        { echo "process $pid still runs $seconds s after its window was asked to close" >&2; return 1; }
}

# expect_exit_after_close X11_PROBE WINDOW SECONDS closes WINDOW of the
# caller's child $program_pid as a window manager does, waits for the child
# to end and fails (with the caller's `fail`) unless it ended with exit code
# 0 within SECONDS. It clears program_pid.
expect_exit_after_close() {
    close_and_wait_for_exit "$1" "$2" "$program_pid" "$3" ||
        fail "the program did not end after its window was asked to close"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [[ $status -eq 0 ]] || fail "the program exited with code $status, expected 0"
}
