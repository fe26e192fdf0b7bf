#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release \
  -DORLENA_BUILD_TESTS=OFF -DORLENA_BUILD_BENCH=OFF
cmake --build build/release --parallel "$(nproc)"

program=build/release/ui/orlena
if [[ ! -x "$program" ]]; then
  echo "Built the game library; there is no window to start yet."
  exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "error: no graphical display (DISPLAY is not set); start the game from a desktop session" >&2
  exit 1
fi
exec "$program"
