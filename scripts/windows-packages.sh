#!/usr/bin/env bash
# Installs what is missing, cross-builds the game for 64-bit and for 32-bit
# Windows in Release and makes its packages: the 64-bit portable ZIP and
# installer in build/windows-release/packages, the 32-bit portable ZIP in
# build/windows-release-32/packages.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh windows
version=$(sed -n 's/^project(orlena VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# build TOOLCHAIN FOLDER: the program and the packages of one architecture.
build() {
  cmake -S . -B "$2" --toolchain "cmake/toolchain-mingw-w64-$1.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DORLENA_BUILD_TESTS=OFF -DORLENA_BUILD_BENCH=OFF
  cmake --build "$2" --parallel "$(nproc)"
}
build x86_64 build/windows-release
build i686 build/windows-release-32

packages=(
  "build/windows-release/packages/orlena-$version-win64.zip"
  "build/windows-release/packages/orlena-$version-win64-setup.exe"
  "build/windows-release-32/packages/orlena-$version-win32.zip"
)
for package in "${packages[@]}"; do
  if [[ ! -f "$package" ]]; then
    echo "error: $package was not built; the Windows build has no orlena.exe to pack yet" >&2
    exit 1
  fi
done
echo "Windows packages:"
ls -l "${packages[@]}"
