#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and its Debian package,
# and prints the package's path. CPack runs with umask 022 and in a UTF-8
# locale whatever the caller's: the package's members would otherwise take
# the caller's umask, and in a locale that is not UTF-8 CPack cannot name the
# files of a folder whose path has Cyrillic letters.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh play
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLENA_BUILD_TESTS=OFF -DORLENA_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"
version=$(sed -n 's/^project(orlena VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
(
  umask 022
  cd "$build"
  LC_ALL=C.UTF-8 cpack -G DEB
)
echo "The package: $root/$build/orlena_${version}_amd64.deb"
