#!/usr/bin/env bash
# Installs what is missing, cross-builds the game for 64-bit Windows in
# Release and makes its two packages in build/windows-release/packages: the
# portable ZIP and the installer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh windows
build=build/windows-release
cmake -S . -B "$build" --toolchain cmake/toolchain-mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORLENA_BUILD_TESTS=OFF -DORLENA_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"

version=$(sed -n 's/^project(orlena VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
packages=("$build/packages/orlena-$version-win64.zip" "$build/packages/orlena-$version-win64-setup.exe")
for package in "${packages[@]}"; do
  if [[ ! -f "$package" ]]; then
    echo "error: $package was not built; the Windows build has no orlena.exe to pack yet" >&2
    exit 1
  fi
done
echo "Windows packages:"
ls -l "${packages[@]}"
