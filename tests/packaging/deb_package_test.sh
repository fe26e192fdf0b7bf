#!/usr/bin/env bash
# Builds the Debian package with CPack from the install rules and checks its
# control fields and its file list.
# Usage: deb_package_test.sh BUILD_DIR
set -uo pipefail
build=$1
app_id=io.github.orlena.Orlena

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
debs=("$work"/*.deb)
[[ -f "${debs[0]}" ]] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}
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
for package in xchm xdg-utils; do
  grep -qxF "$package" <<<"$recommends" || fail "Recommends lacks $package: '$(field Recommends)'"
done

contents=$(dpkg-deb --contents "$deb")
echo "$contents"
# Paths as dpkg-deb lists them, the link with its target.
expected=(
  "./usr/lib/orlena/orlena"
  "./usr/lib/orlena/Orlena.chm"
  "./usr/bin/orlena -> ../lib/orlena/orlena"
  "./usr/share/applications/$app_id.desktop"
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

if ((failures > 0)); then
  echo "$failures check(s) failed for $deb" >&2
  exit 1
fi
echo "package $deb: fields and files are fine"
