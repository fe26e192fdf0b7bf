# Sourced by the tests that run the built program on a private Xvfb display
# (see private_xvfb.sh) and drive its windows (see program_windows.sh); it
# sources both.
#
# It makes the test's folder $work, where the program's output is to go to
# program.log. On exit it ends the program ($program_pid) and the processes
# the test lists in $also_end, stops the X server and removes the folder.
# fail MESSAGE ends the test with MESSAGE and the program's output.
# url_to_path URL prints the path of a file:// URL, which a document opener
# gets percent-encoded.
source "$(dirname "${BASH_SOURCE[0]}")/private_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.sh"

work=$(mktemp -d)
program_pid=
also_end=
end_private_program_run() {
    local pid
    for pid in $program_pid $also_end; do
        kill "$pid" 2>/dev/null || true
    done
    stop_private_xvfb
    wait 2>/dev/null
    rm -rf "$work"
}
trap end_private_program_run EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s "$work/program.log" ]] && echo "program's output: $(cat "$work/program.log")" >&2
    exit 1
}

url_to_path() {
    local url=${1#file://}
    printf '%b' "${url//%/\\x}"
}
