#!/usr/bin/env bash
# Runs a Windows program under Wine in the session that wine_session.sh
# started; ctest uses it as the emulator of the cross build. The output comes
# once the program has ended.
# Usage: wine_run.sh SESSION_FILE PROGRAM.exe [ARGUMENT...]
# Exits with the program's exit code.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_tools.sh"

expect_arguments 2 "SESSION_FILE PROGRAM.exe [ARGUMENT...]" "$@"
open_wine_session "$1" || exit 1
shift

# The program's output goes through files: Wine services that the program
# starts inherit its standard streams and outlive it, and would keep ctest
# waiting on them to the test's timeout.
output=$(mktemp -d "$WINE_SESSION_DIR/output.XXXXXX")
status=0
"$WINE" "$@" </dev/null >"$output/stdout" 2>"$output/stderr" || status=$?
cat "$output/stdout"
cat "$output/stderr" >&2
rm -rf "$output"
exit "$status"
