#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators with no
# warning. Usage: validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1
metainfo=$2
status=0

# desktop-file-validate exits 0 on warnings, so its output is read too.
report=$(desktop-file-validate "$desktop" 2>&1)
if [[ $? -ne 0 || -n "$report" ]]; then
  echo "FAIL: desktop-file-validate $desktop:" >&2
  echo "$report" >&2
  status=1
fi

# Without --no-net the validator would fetch the screenshot and homepage URLs.
# It fails on warnings as well as on errors.
if ! appstreamcli validate --no-net --explain "$metainfo"; then
  echo "FAIL: appstreamcli validate $metainfo" >&2
  status=1
fi
exit $status
