#!/usr/bin/env bash
# Artefacts that name none of the folders they were built in: a program, a
# ZIP (its files, unpacked) or a folder (every file in it) must not hold the
# path of the source or the build folder, which would differ from build to
# build and tell nothing to the player.
# Usage: no_build_path_test.sh SOURCE_DIR BUILD_DIR ARTEFACT...
set -uo pipefail
if (($# < 3)); then
  echo "usage: $0 SOURCE_DIR BUILD_DIR ARTEFACT..." >&2
  exit 2
fi
folders=("$1" "$2")
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for artefact in "$@"; do
  look_in=$artefact
  if [[ -f "$artefact" && "$artefact" == *.zip ]]; then
    look_in=$work/$(basename "$artefact")
    /usr/bin/python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
      "$artefact" "$look_in" || { echo "FAIL: cannot unpack $artefact" >&2; status=1; continue; }
  elif [[ ! -e "$artefact" ]]; then
    echo "FAIL: no $artefact" >&2
    status=1
    continue
  fi
  clean=1
  for folder in "${folders[@]}"; do
    # The folder's path whole: not the end of a longer path (a checkout at
    # /src is not named by ./winpthreads/src/rwlock.c).
    named=$(grep -rlaP -- "(?<![[:alnum:]._/~-])\Q$folder\E(/|\\b|\$)" "$look_in")
    if [[ -n "$named" ]]; then
      echo "FAIL: $artefact names the folder $folder in:"$'\n'"$named" >&2
      clean=0
      status=1
    fi
  done
  ((clean)) && echo "PASS: $artefact names neither folder"
done
exit "$status"
