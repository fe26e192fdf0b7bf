# Sourced by the scripts that run the program on a real X server of their own.
#
# start_private_xvfb DIR starts Xvfb (1024 x 768, 24-bit) on a display number
# it picks itself and keeps its log in DIR. XVFB_PID is set as soon as the
# server has been started, so that a caller's cleanup can always stop it.
# Once a client can really connect, it exports DISPLAY and
# XDG_RUNTIME_DIR=DIR for the xcb platform. If the server does not come up
# within ten seconds, it stops the server, prints its log on stderr and
# returns 1.
#
# The server runs with -noreset: by default Xvfb resets itself whenever its
# last client disconnects, and a client that connects during that reset is
# refused ("could not connect to display"). Tests start and stop clients in
# turn (the program, xdotool, the probe), so without it every start of a
# client after the last one ended could meet a reset.
start_private_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local attempt display=
    for attempt in $(seq 100); do
        if [[ -z "$display" && -s "$dir/display" ]]; then
            display=":$(head -n1 "$dir/display")"
        fi
        # -displayfd reports the number once the server listens; a real
        # client's round trip shows it also answers.
        if [[ -n "$display" ]] && DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
            export DISPLAY=$display
            export XDG_RUNTIME_DIR="$dir"
            export QT_QPA_PLATFORM=xcb
            unset WAYLAND_DISPLAY
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    stop_private_xvfb
    return 1
}

# Stops the server started by start_private_xvfb and waits until it has
# gone, so that its display number and lock file are free again.
stop_private_xvfb() {
    [[ -n "${XVFB_PID:-}" ]] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    return 0
}
