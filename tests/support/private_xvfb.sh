# Sourced by the scripts that run the program on a real X server of their own.
#
# start_private_xvfb DIR starts Xvfb (1024 x 768, 24-bit) on a display number
# it picks itself, keeps its log in DIR, and once the server is ready exports
# DISPLAY and XDG_RUNTIME_DIR=DIR for the xcb platform and sets XVFB_PID.
# It returns 1, with the server's log on stderr, if the server does not come
# up within ten seconds.
start_private_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local attempt
    for attempt in $(seq 100); do
        [[ -s "$dir/display" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$dir/display" ]]; then
        echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
    export XDG_RUNTIME_DIR="$dir"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}
