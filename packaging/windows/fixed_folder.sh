#!/usr/bin/env bash
# Copies the staged folder of a Windows package into DEST with the same file
# modes and times on every build. The ZIP and the installer keep each file's
# mode and time, which would otherwise follow the builder's umask and clock;
# here every file gets 0644 (0755 for programs) and the time SOURCE_DATE_EPOCH.
# Usage: fixed_folder.sh SOURCE DEST SOURCE_DATE_EPOCH
set -euo pipefail
if [[ $# -ne 3 || ! -d "$1" || ! "$3" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SOURCE DEST SOURCE_DATE_EPOCH" >&2
  exit 2
fi
source=$1
dest=$2
epoch=$3

rm -rf "$dest"
mkdir -p "$dest"
find "$source" -mindepth 1 -maxdepth 1 -type f -exec cp -t "$dest" -- {} +
chmod 0755 "$dest"
find "$dest" -type f -exec chmod 0644 -- {} +
find "$dest" -type f -name '*.exe' -exec chmod 0755 -- {} +
find "$dest" -exec touch -h -d "@$epoch" -- {} +
