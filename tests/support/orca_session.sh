# Sourced by the tests that play with Debian's Orca listening, as a blind
# player does. Sources private_xvfb.sh.
#
# start_orca_session DIR makes a desktop session of its own in the empty
# folder DIR: a private Xvfb (private_xvfb.sh), HOME, XDG_RUNTIME_DIR and
# the other XDG folders in DIR (so that no two sessions share
# ~/.cache/at-spi/bus or Orca's settings), a session bus whose AT-SPI bus and
# registry start on demand, openbox as the window manager, speech-dispatcher
# speaking to ALSA's null device (its default PulseAudio output fails here,
# and Orca then waits on it) and Orca, whose debug log DIR/orca.log says what
# it spoke. It returns once Orca listens, or 1 with a message on stderr.
# ORCA_PID and the others are set as soon as each process runs, so that a
# caller's cleanup, stop_orca_session, can always end them.
#
# Each session's Orca minds its own session alone (orca_launcher.py), so
# that tests with Orca may run side by side.
#
# run_in_orca_session (below) runs a test in a session made for it.
source "$(dirname "${BASH_SOURCE[0]}")/private_xvfb.sh"

orca_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ORCA_PID=
OPENBOX_PID=
SESSION_BUS_PID=
orca_log=

start_orca_session() {
    local dir=$1
    orca_log=$dir/orca.log
    start_private_xvfb "$dir" || return 1
    export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data \
        XDG_CACHE_HOME=$dir/cache XDG_STATE_HOME=$dir/state
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
        "$XDG_STATE_HOME"
    # Settings live in memory: no dconf daemon on this bus.
    export GSETTINGS_BACKEND=memory
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset LANGUAGE
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF

    # The bus stays the caller's child, so that whatever ends the caller's
    # processes ends it too; the AT-SPI bus ends with it.
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/session_bus.address" &
    SESSION_BUS_PID=$!
    local deadline=$((SECONDS + 30))
    until [[ -s "$dir/session_bus.address" ]]; do
        ((SECONDS < deadline)) && kill -0 "$SESSION_BUS_PID" 2>/dev/null ||
            { echo "the session bus did not start" >&2; return 1; }
        sleep 0.05
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/session_bus.address")
    export DBUS_SESSION_BUS_ADDRESS

    openbox >"$dir/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    deadline=$((SECONDS + 30))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < deadline)) && kill -0 "$OPENBOX_PID" 2>/dev/null ||
            { echo "openbox did not start: $(cat "$dir/openbox.log")" >&2; return 1; }
        sleep 0.05
    done

    # No braille display: BrlAPI is not running.
    /usr/bin/python3 "$orca_support_dir/orca_launcher.py" "$orca_log" --disable braille \
        >"$dir/orca.out" 2>&1 &
    ORCA_PID=$!
    # Orca listens once its start-up is complete.
    deadline=$((SECONDS + 60))
    until grep -q 'ORCA: Startup complete' "$orca_log" 2>/dev/null; do
        ((SECONDS < deadline)) && kill -0 "$ORCA_PID" 2>/dev/null ||
            { echo "Orca did not start: $(cat "$dir/orca.out")" >&2; return 1; }
        sleep 0.05
    done
}

# end_process PID asks the caller's child PID to end and waits for it; one
# that is still there after ten seconds is killed.
end_process() {
    local pid=$1 attempt
    kill "$pid" 2>/dev/null || return 0
    for attempt in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

stop_orca_session() {
    local pid
    for pid in $ORCA_PID $OPENBOX_PID; do
        end_process "$pid"
    done
    ORCA_PID= OPENBOX_PID=
    # speech-dispatcher started itself for Orca; the bus it left.
    if [[ -n "${XDG_RUNTIME_DIR:-}" && -f "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" ]]; then
        kill "$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
    fi
    [[ -n "$SESSION_BUS_PID" ]] && end_process "$SESSION_BUS_PID"
    SESSION_BUS_PID=
    stop_private_xvfb
}

# run_in_orca_session COMMAND... runs COMMAND in a desktop session of its
# own, made in a new folder, with ORLENA_ORCA_LOG naming Orca's debug log and
# ORLENA_ORCA_SESSION the session's folder, and ends the session however the
# caller ends. With ORLENA_KEEP_ORCA_LOG=FILE, Orca's log is kept there.
run_in_orca_session() {
    orca_session_dir=$(mktemp -d)
    trap end_orca_run EXIT
    start_orca_session "$orca_session_dir" || { echo "FAIL: no Orca session" >&2; exit 1; }
    ORLENA_ORCA_LOG=$orca_log ORLENA_ORCA_SESSION=$orca_session_dir "$@"
}

end_orca_run() {
    stop_orca_session
    [[ -n "${ORLENA_KEEP_ORCA_LOG:-}" ]] && cp "$orca_session_dir/orca.log" "$ORLENA_KEEP_ORCA_LOG"
    rm -rf "$orca_session_dir"
}
