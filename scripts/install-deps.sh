#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not there yet.
# Usage: install-deps.sh play|test|windows
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation2
  fp-utils
)
# Help > Rules hands Orlena.chm to xdg-open. Outside a named desktop
# environment xdg-open learns the file's type with `file` and finds the viewer
# through the MIME cache that desktop-file-utils writes when xchm is installed.
play_packages=(xchm xdg-utils file desktop-file-utils)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-apps
  libchm-bin desktop-file-utils appstream dpkg-dev file libx11-dev
  xdg-utils libglib2.0-bin lintian
  valgrind clang-format
  wine64 locales
)
# The Windows program and its packages, cross-built (scripts/windows-packages.sh).
windows_packages=(cmake make fp-utils g++-mingw-w64-x86-64-posix nsis)

case "${1:-}" in
  play) wanted=("${build_packages[@]}" "${play_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  *) echo "usage: $0 play|test|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "error: missing packages: ${missing[*]}; run this as root (or with sudo)" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! apt-get update -q; then
  echo "error: apt-get update failed; check the network and /etc/apt/sources.list" >&2
  exit 1
fi
if ! apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "error: could not install: ${missing[*]}" >&2
  exit 1
fi
