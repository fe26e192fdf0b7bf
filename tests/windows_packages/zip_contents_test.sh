#!/usr/bin/env bash
# The portable ZIP as it is published, read without running anything: at most
# 2 MiB, and exactly one folder named after the package with orlena.exe, its
# help file, the README and the licence; every entry with the time
# SOURCE_DATE_EPOCH, a fixed mode and no extra fields (which would hold the
# builder's user and times), and orlena.exe with no time stamp in its PE
# header, so that one commit packs the same bytes.
# Usage: zip_contents_test.sh ZIP SOURCE_DATE_EPOCH
set -uo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ $# -eq 2 ]] || { echo "usage: $0 ZIP SOURCE_DATE_EPOCH" >&2; exit 2; }
zip=$1
epoch=$2
readonly max_size=$((2 * 1024 * 1024))
folder=$(basename "$zip" .zip)

size=$(stat -c %s "$zip") || fail "no ZIP $zip"
((size <= max_size)) || fail "the ZIP has $size bytes, more than $max_size"

# Listed in a UTF-8 locale whatever the caller's: in another one the
# archive library cannot name the files of a folder with Cyrillic letters.
entries=$(LC_ALL=C.UTF-8 cmake -E tar tf "$zip") || fail "cannot list $zip"
entries=$(LC_ALL=C sort <<<"$entries")
expected=$(printf '%s\n' "$folder/" "$folder/"{COPYING.txt,Orlena.chm,README.txt,orlena.exe} | LC_ALL=C sort)
[[ "$entries" == "$expected" ]] || fail "the ZIP holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected"
# What each entry keeps beside its name.
odd=$(/usr/bin/python3 - "$zip" "$epoch" <<'PY'
import sys, time, zipfile
# A ZIP keeps times to two seconds; zip rounds an odd second up.
epoch = int(sys.argv[2])
expected = time.gmtime(epoch + epoch % 2)[:6]
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    mode = entry.external_attr >> 16
    wanted_mode = 0o40755 if entry.is_dir() else (0o100755 if entry.filename.endswith(".exe") else 0o100644)
    if entry.date_time != expected or mode != wanted_mode or entry.extra:
        print(f"{entry.filename}: time {entry.date_time}, mode {mode:o}, extra fields {entry.extra!r}")
PY
) || fail "cannot read the entries of $zip"
[[ -z "$odd" ]] || fail "entries without the time $(date -u -d "@$epoch"), their fixed mode or" \
  "without extra fields:"$'\n'"$odd"
# The program as the ZIP holds it, not as the build left it.
program=$(mktemp --suffix=.exe)
trap 'rm -f "$program"' EXIT
/usr/bin/python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' \
  "$zip" "$folder/orlena.exe" >"$program" || fail "cannot extract orlena.exe from $zip"
bash "$(dirname "${BASH_SOURCE[0]}")/../windows/pe_time_stamp_test.sh" "$program" >/dev/null ||
  fail "orlena.exe in $zip carries a time stamp"
echo "PASS: $size bytes, the folder $folder with its four files, fixed times and modes, a program without a time stamp"
