#!/usr/bin/env bash
# Windows programs that carry no time of linking: the time stamp of each
# one's PE file header is 0, so that one commit links the same bytes
# whenever it is built.
# Usage: pe_time_stamp_test.sh PROGRAM.exe...
set -uo pipefail
(($#)) || { echo "usage: $0 PROGRAM.exe..." >&2; exit 2; }

# le32 FILE OFFSET: the little-endian 32-bit number at OFFSET.
le32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }

status=0
for program in "$@"; do
  if [[ "$(head -c 2 "$program" 2>/dev/null)" != MZ ]]; then
    echo "FAIL: $program is not a Windows program" >&2
    status=1
    continue
  fi
  header=$(le32 "$program" 60)
  if [[ "$(od -An -c -j "$header" -N4 "$program" | tr -d ' ')" != 'PE\0\0' ]]; then
    echo "FAIL: $program has no PE header at $header" >&2
    status=1
    continue
  fi
  stamp=$(le32 "$program" $((header + 8)))
  if ((stamp != 0)); then
    echo "FAIL: $program has the time stamp $stamp ($(date -u -d "@$stamp")) in its file header" >&2
    status=1
  else
    echo "PASS: $program has no time stamp"
  fi
done
exit "$status"
