#!/usr/bin/env bash
# Runs a window test program of the Windows backend once at each of several
# screen DPIs, in one Wine session whose prefix takes each DPI in turn.
# Usage: at_each_dpi.sh SESSION_FILE PROGRAM.exe GTEST_FILTER DPI...
# Fails as soon as a run fails, saying at which DPI.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/wine_tools.sh"

expect_arguments 4 "SESSION_FILE PROGRAM.exe GTEST_FILTER DPI..." "$@"
session=$1
program=$2
filter=$3
shift 3
open_wine_session "$session" || exit 1

for dpi in "$@"; do
    echo "== at $dpi DPI"
    bash "$here/prepare_wine_prefix.sh" "$session" "$dpi" "$(basename "$program")"
    if ! bash "$here/../support/wine_run.sh" "$session" "$program" --gtest_filter="$filter"; then
        echo "error: $(basename "$program") failed at $dpi DPI" >&2
        exit 1
    fi
done
