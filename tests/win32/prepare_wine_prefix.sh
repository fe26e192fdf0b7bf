#!/usr/bin/env bash
# Settings of a Wine session's prefix for the window tests of the Windows
# backend, made once the session has started.
# Usage: prepare_wine_prefix.sh SESSION_FILE DPI PROGRAM.exe...
#   DPI         the screen's DPI for the whole prefix (LogPixels; 96 is Wine's own)
#   PROGRAM.exe programs whose windows Wine handles itself: without a window
#               manager on the Xvfb, Wine would wait two seconds for one at
#               every window such a program hides
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/wine_tools.sh"

expect_arguments 2 "SESSION_FILE DPI PROGRAM.exe..." "$@"
open_wine_session "$1" || exit 1
dpi=$2
shift 2

# Wine may start processes of its own here (the desktop) that outlive this
# script; they must not hold on to ctest's output.
log=$WINE_SESSION_DIR/prepare-prefix.log
reg_add() {
    if ! "$WINE" reg add "$@" /f </dev/null >>"$log" 2>&1; then
        echo "error: wine reg add $* failed" >&2
        cat "$log" >&2
        exit 1
    fi
}

if [[ "$dpi" != 96 ]]; then
    reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi"
fi
for program in "$@"; do
    reg_add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /d N
done
echo "Wine prefix $WINEPREFIX: $dpi DPI, windows of $* handled by Wine"
