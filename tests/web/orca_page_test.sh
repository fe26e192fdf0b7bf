#!/usr/bin/env bash
# Plays the real page by keys alone in a Chromium window with Debian's Orca
# listening, in a desktop session of the test's own (orca_session.sh), and
# checks what Orca says (orca_page_test.mjs, run with node).
# With ORLENA_KEEP_ORCA_LOG=FILE, Orca's debug log is kept there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../support/orca_session.sh"
work=$(mktemp -d)
cleanup() {
    stop_orca_session
    [[ -n "${ORLENA_KEEP_ORCA_LOG:-}" ]] && cp "$work/orca.log" "$ORLENA_KEEP_ORCA_LOG"
    rm -rf "$work"
}
trap cleanup EXIT

start_orca_session "$work" || { echo "FAIL: no Orca session" >&2; exit 1; }
ORLENA_ORCA_LOG=$orca_log ORLENA_BROWSER_PROFILE=$work/browser node --test "$here/orca_page_test.mjs"
