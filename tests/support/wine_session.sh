#!/usr/bin/env bash
# One Wine session for a ctest run of the Windows tests.
#
# Usage: wine_session.sh start SESSION_FILE [BITS] | stop SESSION_FILE
#   start  makes a fresh Wine prefix in a new temporary folder, boots it and
#          waits until its first-start work is done, then keeps one wineserver
#          running for the tests and starts a private Xvfb for their windows.
#          SESSION_FILE records all of it for wine_run.sh and for stop, and
#          that the session's programs are BITS-bit ones, 64 (the default)
#          or 32. Where this machine cannot run programs of that kind, it
#          records why and starts nothing: the tests then skip themselves.
#   stop   ends the wineserver, its Wine processes and the Xvfb of the session
#          in SESSION_FILE, and removes its folder and SESSION_FILE.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_tools.sh"
source "$here/private_xvfb.sh"

boot_timeout=180

# alive PID NAME: PID is a live (not a zombie) process called NAME.
alive() {
    local stat
    [[ -n "$1" ]] && stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    [[ "$stat" == "$1 ($2) "* && "$stat" != "$1 ($2) Z"* ]]
}

# stop_xvfb PID DIR stops the session's Xvfb: the Xvfb with that process id
# whose log is the session's, not another run's server that has come to have
# the id of one long gone.
stop_xvfb() {
    local pid=$1 dir=$2
    alive "$pid" Xvfb || return 0
    [[ "$(readlink "/proc/$pid/fd/1" 2>/dev/null)" == "$dir/xvfb.log" ]] || return 0
    kill "$pid"
    for _ in $(seq 50); do
        alive "$pid" Xvfb || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

# stop_session FILE, in a subshell of its own: it takes on the environment of
# the session it stops.
stop_session() (
    file=$1
    [[ -f "$file" ]] || exit 0
    read_wine_session "$file"
    if [[ -n "$WINEPREFIX" && -d "$WINEPREFIX" ]]; then
        # Kills every Wine process of the prefix, then waits for the server to go.
        "$WINESERVER" -k 2>/dev/null || true
        timeout 30 "$WINESERVER" -w || echo "warning: the wineserver of $WINEPREFIX did not stop" >&2
    fi
    stop_xvfb "$XVFB_PID" "$WINE_SESSION_DIR"
    if [[ -n "$WINE_SESSION_DIR" ]]; then
        rm -rf "$WINE_SESSION_DIR"
    fi
    rm -f "$file"
)

# fail MESSAGE [LOG]: reports MESSAGE and LOG, ends what was started, exits 1.
fail() {
    echo "error: $1" >&2
    if [[ -n "${2:-}" && -f "$2" ]]; then
        echo "--- $2:" >&2
        tail -n 40 "$2" >&2
    fi
    stop_session "$session_file"
    exit 1
}

start_session() {
    # A session left by a run that never reached its cleanup goes first.
    stop_session "$session_file"

    use_wine_loader "$bits" || exit 1
    WINE_SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orlena-wine.XXXXXX")
    export WINEPREFIX=$WINE_SESSION_DIR/prefix
    use_wine_session_dir
    XVFB_PID=
    WINE_SKIP_REASON=
    if [[ "$bits" == 32 ]]; then
        local probed=0
        WINE_SKIP_REASON=$(probe_wine_loader) || probed=$?
        ((probed != 2)) || fail "the Wine loader for 32-bit programs does not start"
        if ((probed == 1)); then
            write_wine_session "$session_file"
            echo "No Wine session: $WINE_SKIP_REASON; the tests that run its programs are skipped"
            return 0
        fi
    fi
    write_wine_session "$session_file"

    start_private_xvfb "$WINE_SESSION_DIR" || fail "Xvfb did not start"
    write_wine_session "$session_file"

    local log=$WINE_SESSION_DIR/wineboot.log
    timeout "$boot_timeout" "$WINE64" wineboot --init </dev/null >"$log" 2>&1 ||
        fail "wineboot could not make the prefix $WINEPREFIX" "$log"
    # The server ends once the services the boot started have finished.
    timeout "$boot_timeout" "$WINESERVER" -w </dev/null >>"$log" 2>&1 ||
        fail "the first start of the prefix $WINEPREFIX did not finish" "$log"
    # One server for all the tests, so that each test program starts fast.
    "$WINESERVER" --persistent </dev/null >>"$log" 2>&1 ||
        fail "could not start a wineserver for $WINEPREFIX" "$log"
    echo "Wine prefix $WINEPREFIX ready, DISPLAY=$DISPLAY"
}

if [[ ! ( $# -eq 2 && "$1" =~ ^(start|stop)$ || $# -eq 3 && "$1" == start ) ]]; then
    echo "usage: $0 start SESSION_FILE [BITS] | stop SESSION_FILE" >&2
    exit 2
fi
session_file=$2
bits=${3:-64}
case "$1" in
    start) start_session ;;
    stop) stop_session "$session_file" ;;
esac
