#!/usr/bin/env bash
# Plays the real page by keys alone in a Chromium window with Debian's Orca
# listening, in a desktop session of the test's own (orca_session.sh), and
# checks what Orca says (orca_page_test.mjs, run with node).
# With ORLENA_KEEP_ORCA_LOG=FILE, Orca's debug log is kept there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../support/orca_session.sh"
run_in_orca_session node --test "$here/orca_page_test.mjs"
