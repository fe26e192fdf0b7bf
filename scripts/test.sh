#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a Release
# build with warnings as errors, and a Debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer (leak detection on), in which any report fails.
# Then the Windows builds, 64-bit and 32-bit, each with its tests, its
# end-to-end test and its package tests run under Wine (the 32-bit programs
# through Wine's 32-bit loader, wine32); and the web build, its site and its
# tests (suites under node, the page in headless Chromium).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh test

# What the caller's environment would change in what the tests see: Qt's
# scale, theme, style and logging, another Wine prefix or architecture,
# Chromium's flags, the desktop's folders and session bus, and compiler flags
# (with -march=native, say, the committed pictures would follow the
# processor). The tests set what they need themselves.
while read -r name; do
  unset "$name"
done < <(compgen -e | grep -E '^(QT_|QML_|WINE|XDG_CONFIG_|XDG_DATA_|CHROMIUM_)' || true)
unset SNAP DBUS_SESSION_BUS_ADDRESS CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
# ORLENA_TEST_JOBS sets how many builds and tests run at once (the number of
# processors unless given); the tests pass whatever it is.
jobs=${ORLENA_TEST_JOBS:-$(nproc)}
if [[ ! "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "error: ORLENA_TEST_JOBS must be a positive number, not '$jobs'" >&2
  exit 2
fi

# Each stage's time, printed at the end: the whole run must stay short.
stage_times=()
stage_started=$SECONDS
stage() {
  if [[ -n "${stage_name:-}" ]]; then
    stage_times+=("$(printf '%4d s  %s' $((SECONDS - stage_started)) "$stage_name")")
  fi
  stage_name=$1
  stage_started=$SECONDS
  [[ -n "$stage_name" ]] && echo "== $stage_name"
  return 0
}

# Tests that cannot run on this machine (the 32-bit Windows programs, where
# it runs no 32-bit code) end as skipped after printing "skipped: REASON";
# their count and reasons come in the last lines.
skipped=()
note_skipped() {
  local log=$1/Testing/Temporary/LastTest.log line
  [[ -f "$log" ]] || return 0
  while read -r line; do
    skipped+=("$(printf '%s: %s' "$stage_name" "$line")")
  done < <(sed -n 's/^skipped: //p' "$log" | sort | uniq -c | sed 's/^ *\([0-9]*\) /\1 tests skipped, /')
}

stage "Release build with warnings as errors"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DORLENA_WERROR=ON
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

stage "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DORLENA_WERROR=ON -DORLENA_SANITIZE=ON \
  -DORLENA_BUILD_BENCH=OFF
cmake --build build/asan --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The sanitizers split their options at blanks, commas and colons: a path
# goes in single quotes.
export LSAN_OPTIONS="suppressions='$root/tests/sanitizer/lsan.supp':print_suppressions=0"
# The end-to-end and packaging tests start the Release program as a player
# would, and the soaks are sized for a Release build; they all ran above.
ctest --test-dir build/asan --output-on-failure --parallel "$jobs" --label-exclude 'e2e|packaging|soak|valgrind'

stage "Windows x86_64 build, tests under Wine"
cmake -S . -B build/win64 --toolchain cmake/toolchain-mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORLENA_WERROR=ON
cmake --build build/win64 --parallel "$jobs"
ctest --test-dir build/win64 --output-on-failure --parallel "$jobs"
note_skipped build/win64

# The 32-bit program, as the game first ran. The benchmarks ran in the
# 64-bit build.
stage "Windows i686 build, tests under Wine (wine32)"
cmake -S . -B build/win32 --toolchain cmake/toolchain-mingw-w64-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORLENA_WERROR=ON -DORLENA_BUILD_BENCH=OFF
cmake --build build/win32 --parallel "$jobs"
ctest --test-dir build/win32 --output-on-failure --parallel "$jobs"
note_skipped build/win32

# The site as scripts/web.sh builds it, with the tests: the game and
# fireworks suites as WebAssembly under node (label node), and the tests of
# the page in headless Chromium that tests/web registers.
stage "Web build (emscripten): site, suites under node, page in Chromium"
NODE_PATH=/usr/share/nodejs cmake -S . -B build/web --toolchain cmake/toolchain-emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORLENA_WERROR=ON
NODE_PATH=/usr/share/nodejs cmake --build build/web --parallel "$jobs"
ctest --test-dir build/web --output-on-failure --parallel "$jobs"
stage ""
echo "== All tests passed"
printf '%s\n' "${stage_times[@]}"
if ((${#skipped[@]})); then
  printf 'Skipped in %s\n' "${skipped[@]}"
fi
