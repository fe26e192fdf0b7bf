#!/usr/bin/env bash
# Builds the Debian package with CPack from the install rules and checks its
# control fields, its file list, the menu entry's command and the compressed
# documentation, and that nothing in it depends on the build: every time in
# it is SOURCE_DATE_EPOCH, every folder 0755 although the package is built
# with umask 077, and no file names the source or build folder.
# Usage: deb_package_test.sh BUILD_DIR SOURCE_DATE_EPOCH SOURCE_DIR
set -uo pipefail
build=$1
epoch=$2
source_dir=$3
app_id=io.github.orlena.Orlena
umask 077

source "$(dirname "${BASH_SOURCE[0]}")/build_deb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

build_deb "$build" "$work" || { echo "FAIL: no package to check" >&2; exit 1; }
deb=$DEB
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == orlena ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == 2.0.0 ]] || fail "Version is '$(field Version)'"
[[ "$(field Section)" == games ]] || fail "Section is '$(field Section)'"

# Each needed package must be named in Depends, whatever version constraint
# dpkg-shlibdeps attaches to it.
depends=$(field Depends | tr ',' '\n' | sed -E 's/\(.*\)//; s/^[[:space:]]+//; s/[[:space:]]+$//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2 libc6 \
  libstdc++6; do
  grep -qxF "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
recommends=$(field Recommends | tr ',' '\n' | sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//')
for package in xchm xdg-utils file desktop-file-utils; do
  grep -qxF "$package" <<<"$recommends" || fail "Recommends lacks $package: '$(field Recommends)'"
done

contents=$(dpkg-deb --contents "$deb")
echo "$contents"
# Paths as dpkg-deb lists them, the link with its target.
expected=(
  "./usr/lib/orlena/orlena"
  "./usr/lib/orlena/Orlena.chm"
  "./usr/lib/orlena/rules/index.html"
  "./usr/games/orlena -> ../lib/orlena/orlena"
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/doc/orlena/copyright"
  "./usr/share/doc/orlena/changelog.gz"
  "./usr/share/man/man6/orlena.6.gz"
  "./usr/share/man/ru/man6/orlena.6.gz"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qF -- " $path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^-rwxr-xr-x .* ./usr/lib/orlena/orlena$' <<<"$contents" ||
  fail "the executable is not mode 755"
grep -q ' \./usr/local/' <<<"$contents" && fail "the package installs under /usr/local"
grep -q ' \./usr/bin/' <<<"$contents" && fail "the package has a command in /usr/bin, not in /usr/games"

tree=$work/tree
dpkg-deb --extract "$deb" "$tree"
entry=$tree/usr/share/applications/$app_id.desktop
for key in Exec TryExec; do
  grep -qx "$key=/usr/games/orlena" "$entry" ||
    fail "the menu entry's $key is not /usr/games/orlena: $(grep "^$key=" "$entry")"
done

# Compressed as gzip -9n does: no file name (flag bit 3 clear), no time stamp
# (bytes 5 to 8 zero), the best compression (extra flags 2).
for doc in usr/share/doc/orlena/changelog.gz usr/share/man/man6/orlena.6.gz \
  usr/share/man/ru/man6/orlena.6.gz; do
  header=$(od -An -tu1 -N10 "$tree/$doc" | xargs)
  read -r id1 id2 method flags t1 t2 t3 t4 extra _ <<<"$header"
  [[ "$id1 $id2 $method" == "31 139 8" ]] || { fail "$doc is not gzip data: $header"; continue; }
  ((flags & 8)) && fail "$doc keeps a file name in its gzip header"
  [[ "$t1$t2$t3$t4" == 0000 ]] || fail "$doc keeps a time stamp in its gzip header"
  [[ $extra -eq 2 ]] || fail "$doc is not compressed at the best level (extra flags $extra)"
done

# Every member of the package and every entry of its two archives has the
# time SOURCE_DATE_EPOCH; the folders are 0755.
expected_time=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
ar_time=$(TZ=UTC LC_ALL=C date -d "@$epoch" '+%b %e %H:%M %Y')
members=$(TZ=UTC LC_ALL=C ar tv "$deb") || fail "cannot list the members of $deb"
others=$(grep -vF -- " $ar_time " <<<"$members")
[[ -z "$others" ]] || fail "members with another time than $ar_time:"$'\n'"$others"
for listing in "dpkg-deb --fsys-tarfile" "dpkg-deb --ctrl-tarfile"; do
  entries=$($listing "$deb" | TZ=UTC tar -tv --full-time)
  others=$(awk -v time="$expected_time" '$4 " " $5 != time' <<<"$entries")
  [[ -z "$others" ]] || fail "entries with another time than $expected_time:"$'\n'"$others"
done
folders=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '/^d/ && $1 != "drwxr-xr-x"')
[[ -z "$folders" ]] || fail "folders whose mode is not 0755:"$'\n'"$folders"
named=$(grep -rlF -- "$source_dir" "$tree")
[[ -z "$named" ]] || fail "files that name the source folder $source_dir: $named"

# The changelog's latest entry is the packaged version, and the copyright
# file states the licence.
latest=$(zcat "$tree/usr/share/doc/orlena/changelog.gz" | head -n1)
[[ "$latest" == "orlena ($(field Version)) "* ]] ||
  fail "the changelog begins with '$latest', not version $(field Version)"
grep -qx 'License: GPL-3+' "$tree/usr/share/doc/orlena/copyright" ||
  fail "the copyright file does not state GPL-3+"

if ((failures > 0)); then
  echo "$failures check(s) failed for $deb" >&2
  exit 1
fi
echo "package $deb: fields and files are fine"
