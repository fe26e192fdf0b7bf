#!/usr/bin/env bash
# The probe that decides whether the 32-bit Windows programs can run on this
# machine: a loader the kernel refuses (here an ELF file for no processor at
# all, refused as an i386 one is where no 32-bit code runs) means the
# tests are skipped; a loader that starts means they run; a loader that
# starts and fails is an error, never a reason to skip.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/wine_tools.sh" || exit 1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A 32-bit ELF header with no machine (EM_NONE): no kernel runs it.
printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000' \
  >"$work/refused"
printf '#!/bin/sh\necho wine-8.0\n' >"$work/starts"
printf '#!/bin/sh\necho broken >&2\nexit 3\n' >"$work/fails"
chmod +x "$work"/*

WINE_BITS=32
# The real probe, whatever the caller forces; the forcing is checked last.
unset ORLENA_ASSUME_NO_32BIT
# loader expected_status
while read -r loader expected; do
  WINE=$work/$loader
  status=0
  reason=$(probe_wine_loader 2>&1) || status=$?
  ((status == expected)) || fail "the probe of a loader that $loader returned $status, not $expected: $reason"
done <<'CASES'
refused 1
starts 0
fails 2
CASES
[[ "$(WINE=$work/refused probe_wine_loader)" == *"cannot run 32-bit programs"* ]] ||
  fail "the probe does not say why the tests are skipped"
ORLENA_ASSUME_NO_32BIT=1 WINE=$work/starts probe_wine_loader >/dev/null &&
  fail "ORLENA_ASSUME_NO_32BIT=1 does not make the probe answer no"
echo "PASS: refused, started and failing loaders probed as expected"
