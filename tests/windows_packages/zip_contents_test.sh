#!/usr/bin/env bash
# The portable ZIP as it is published, read without running anything: at most
# 2 MiB, and exactly one folder named after the package with orlena.exe, its
# help file, the README and the licence.
# Usage: zip_contents_test.sh ZIP
set -uo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ $# -eq 1 ]] || { echo "usage: $0 ZIP" >&2; exit 2; }
zip=$1
readonly max_size=$((2 * 1024 * 1024))
folder=$(basename "$zip" .zip)

size=$(stat -c %s "$zip") || fail "no ZIP $zip"
((size <= max_size)) || fail "the ZIP has $size bytes, more than $max_size"

entries=$(cmake -E tar tf "$zip" | LC_ALL=C sort) || fail "cannot list $zip"
expected=$(printf '%s\n' "$folder/" "$folder/"{COPYING.txt,Orlena.chm,README.txt,orlena.exe} | LC_ALL=C sort)
[[ "$entries" == "$expected" ]] || fail "the ZIP holds"$'\n'"$entries"$'\n'"instead of"$'\n'"$expected"
echo "PASS: $size bytes, the folder $folder with its four files"
