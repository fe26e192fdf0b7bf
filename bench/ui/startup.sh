#!/usr/bin/env bash
# Starts the built program under Xvfb several times and prints the median
# time from launch to its first painted deal and its peak resident memory.
# A Windows program (PROGRAM.exe) runs under Wine, in a Wine session of its
# own that is ready before the first run: the time then includes starting
# the program under Wine, not making the Wine prefix.
# The program reports the wall-clock time of its first paint, and the
# processor time it used until then, on stderr when ORLENA_REPORT_FIRST_PAINT
# is set; peak memory is the kernel's VmHWM, read once the deal is on the
# screen. On a busy machine the wall-clock time grows with the load, so the
# load average and the processor time are printed alongside.
# Usage: startup.sh PROGRAM [RUNS]
# Targets: first painted deal within 100 ms (median), peak RSS under 40 MB.
set -euo pipefail
program=$1
runs=${2:-9}

readonly target_ms=100 target_mb=40
support=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/support" && pwd)
source "$support/private_xvfb.sh"
workdir=$(mktemp -d)
program_pid=
launcher=()
wine_session=

cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$wine_session" ]] && bash "$support/wine_session.sh" stop "$wine_session"
    stop_private_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT

if [[ "$program" == *.exe ]]; then
    source "$support/wine_tools.sh"
    wine_session=$workdir/wine-session.env
    bash "$support/wine_session.sh" start "$wine_session" >/dev/null
    read_wine_session "$wine_session"
    # The session stops its own server.
    XVFB_PID=
    launcher=("$WINE")
else
    start_private_xvfb "$workdir" || exit 1
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

paint_us=()
cpu_us=()
peak_kb=()
for run in $(seq "$runs"); do
    log="$workdir/run$run.log"
    launched=$(date +%s%N)
    ORLENA_REPORT_FIRST_PAINT=1 "${launcher[@]}" "$program" 2>"$log" &
    program_pid=$!
    painted=
    for _ in $(seq 2000); do
        read -r painted processor < <(awk '/^orlena: first paint / { sub(/\r$/, ""); print $4, $5; exit }' "$log") ||
            true
        [[ -n "$painted" ]] && break
        sleep 0.005
    done
    if [[ -z "$painted" ]]; then
        echo "error: run $run reported no first paint; log: $(cat "$log")" >&2
        exit 1
    fi
    # Let it settle, as a player would look at the deal.
    sleep 0.2
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    paint_us+=("$(((painted - launched) / 1000))")
    cpu_us+=("$((processor / 1000))")
    peak_kb+=("$peak")
done

paint_us_median=$(printf '%s\n' "${paint_us[@]}" | median)
cpu_us_median=$(printf '%s\n' "${cpu_us[@]}" | median)
peak_kb_median=$(printf '%s\n' "${peak_kb[@]}" | median)
peak_kb_max=$(printf '%s\n' "${peak_kb[@]}" | sort -n | tail -n1)
awk -v us="$paint_us_median" -v cpu="$cpu_us_median" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
    -v kb="$peak_kb_median" -v max="$peak_kb_max" -v runs="$runs" -v all="$(printf '%s ' "${paint_us[@]}")" -v tms="$target_ms" -v tmb="$target_mb" 'BEGIN {
    printf "runs: %d, load average: %s\n", runs, load
    printf "first painted deal, each run (us): %s\n", all
    printf "first painted deal, median: %.1f ms (target %d ms: %s)\n", us / 1000, tms,
           (us / 1000 <= tms) ? "met" : "MISSED"
    printf "processor time until then, median: %.1f ms\n", cpu / 1000
    printf "peak resident memory, median: %.1f MB, largest: %.1f MB (target %d MB: %s)\n",
           kb / 1024, max / 1024, tmb, (max / 1024 < tmb) ? "met" : "MISSED"
}'
