#!/usr/bin/env bash
# Builds the Debian package and runs Debian's package checker on it with
# Debian's profile. Any error (E:) or warning (W:) fails; informational (I:)
# and pedantic (P:) tags are shown but accepted.
# Usage: lintian_test.sh BUILD_DIR
set -uo pipefail
build=$1

source "$(dirname "${BASH_SOURCE[0]}")/build_deb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
die() { echo "FAIL: $*" >&2; exit 1; }

command -v lintian >/dev/null || die "lintian is not installed (scripts/install-deps.sh test installs it)"
build_deb "$build" "$work" || die "no package to check"

lintian --profile debian --display-info --pedantic --color never \
    --fail-on error,warning "$DEB" >"$work/lintian.log" 2>"$work/lintian.err"
status=$?
echo "lintian $(basename "$DEB"):"
cat "$work/lintian.log"
grep -v '^running with root privileges is not recommended!$' "$work/lintian.err" >&2

blocking=$(grep -E '^[EW]: ' "$work/lintian.log")
[[ -z "$blocking" ]] || die "lintian reports errors or warnings:
$blocking"
# With no error or warning shown, any other exit code means lintian could
# not check the package.
[[ $status -eq 0 ]] || die "lintian could not check the package (exit code $status)"
echo "PASS: no error and no warning from lintian"
