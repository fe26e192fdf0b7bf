#!/usr/bin/env bash
# Reads and plays the real program's window over the accessibility bus, as a
# screen reader does: a private X server, a session bus of its own with the
# AT-SPI bus and registry it starts on demand, and the test in Debian's
# Python with pyatspi (atspi_table_test.py).
# Usage: atspi_table_test.sh PROGRAM X11_PROBE
set -euo pipefail
program=$1
probe=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../support/private_xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work" || { echo "FAIL: no X server" >&2; exit 1; }
dbus-run-session -- /usr/bin/python3 "$here/atspi_table_test.py" "$program" "$probe"
