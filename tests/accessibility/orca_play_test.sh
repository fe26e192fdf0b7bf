#!/usr/bin/env bash
# Plays the real program by keys alone with Debian's Orca listening, in a
# desktop session of the test's own (orca_session.sh), and checks what Orca
# says (orca_play_test.py).
# Usage: orca_play_test.sh PROGRAM DEAL_FINDER
# With ORLENA_KEEP_ORCA_LOG=FILE, Orca's debug log is kept there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../support/orca_session.sh"
run_in_orca_session /usr/bin/python3 "$here/orca_play_test.py" "$1" "$2"
