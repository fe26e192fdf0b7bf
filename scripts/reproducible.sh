#!/usr/bin/env bash
# Builds every artefact of one commit twice and says, for each, whether the
# two builds made the same bytes: the Linux program and the .deb, orlena.exe
# for 64-bit and 32-bit Windows, both ZIPs and the installer, and the web
# site's folder.
#
# The two builds differ in everything that must not matter: the folder (the
# second one's path has blanks and Cyrillic letters), the time (the second
# runs with the clock 400 days ahead, through libfaketime), the time zone,
# the locale and the umask, and whether SOURCE_DATE_EPOCH is exported: the
# first build has it, set to the commit's date as a packager's build does;
# the second has none and takes the date from the tree that git archive made.
#
# Usage: reproducible.sh [--only linux|windows|web] [COMMIT]
#   COMMIT  what to build (default HEAD); changes not committed are not part of it
#   --only  builds one group of artefacts, for a quicker look
# Exits 0 when every artefact is identical, 1 when one differs (diffoscope
# then writes what differs beside the builds, and the builds are kept).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
  echo "usage: $0 [--only linux|windows|web] [COMMIT]" >&2
  exit 2
}
groups=(linux windows web)
commit=HEAD
while (($#)); do
  case "$1" in
    --only)
      [[ $# -ge 2 && "$2" =~ ^(linux|windows|web)$ ]] || usage
      groups=("$2")
      shift 2
      ;;
    -*) usage ;;
    *)
      commit=$1
      shift
      ;;
  esac
done

bash "$root/scripts/install-deps.sh" reproducible
commit=$(git -C "$root" rev-parse --verify --quiet "$commit^{commit}") || {
  echo "error: '$commit' is not a commit of $root" >&2
  exit 2
}
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
version=$(git -C "$root" show "$commit:CMakeLists.txt" |
  sed -n 's/^project(orlena VERSION \([0-9.]*\).*/\1/p')

work=$(mktemp -d "${TMPDIR:-/tmp}/orlena-reproducible.XXXXXX")
first=$work/first/orlena
second="$work/второй раз/с пробелом/orlena"
echo "Building ${commit:0:12} twice under $work"

# build_all FOLDER LOG: unpacks the commit into FOLDER and builds the groups
# of artefacts there.
build_all() {
  local folder=$1 log=$2 group
  mkdir -p "$folder"
  git -C "$root" archive "$commit" | tar -x -C "$folder"
  cd "$folder"
  for group in "${groups[@]}"; do
    "build_$group" >>"$log" 2>&1 || {
      echo "error: the $group build in $folder failed; its log: $log" >&2
      tail -n 30 "$log" >&2
      exit 1
    }
  done
}

# The steps of a build run as a chain: a function called on the left of ||
# runs without set -e, so each step stops the chain itself.
configure_and_build() {
  local build=$1
  shift
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLENA_BUILD_TESTS=OFF \
    -DORLENA_BUILD_BENCH=OFF "$@" &&
    cmake --build "$build" --parallel "$(nproc)"
}

# The package as scripts/deb.sh makes it: umask 022, a UTF-8 locale.
build_linux() {
  configure_and_build build/linux &&
    (umask 022 && cd build/linux && LC_ALL=C.UTF-8 cpack -G DEB)
}

build_windows() {
  configure_and_build build/win64 --toolchain cmake/toolchain-mingw-w64-x86_64.cmake &&
    configure_and_build build/win32 --toolchain cmake/toolchain-mingw-w64-i686.cmake
}

build_web() {
  NODE_PATH=/usr/share/nodejs configure_and_build build/web \
    --toolchain cmake/toolchain-emscripten.cmake
}

# The first build as most builders run it; the second in another time zone,
# locale and umask, 400 days later.
(
  umask 022
  export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
  build_all "$first" "$work/first.log"
)
# The second build's Russian locale, compiled here: a fresh machine has
# generated none but C.UTF-8.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
(
  umask 077
  export LOCPATH=$work/locale TZ=Asia/Kamchatka LANG=ru_RU.UTF-8 LC_ALL=
  # The clock runs 400 days ahead; files keep the times they have, as they
  # would for a build that late (libfaketime would otherwise shift those too).
  export FAKETIME=+400d NO_FAKE_STAT=1
  unset SOURCE_DATE_EPOCH
  export LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
  build_all "$second" "$work/second.log"
)

# The artefacts of each group, as paths in a build's folder.
artefacts=()
for group in "${groups[@]}"; do
  case "$group" in
    linux) artefacts+=(build/linux/ui/orlena "build/linux/orlena_${version}_amd64.deb") ;;
    windows)
      artefacts+=(build/win64/ui/orlena.exe build/win32/ui/orlena.exe
        "build/win64/packages/orlena-$version-win64.zip"
        "build/win32/packages/orlena-$version-win32.zip"
        "build/win64/packages/orlena-$version-win64-setup.exe")
      ;;
    web) artefacts+=(build/web/site) ;;
  esac
done

# digest PATH: the SHA-256 of a file, or of a folder's listing with the
# SHA-256 of every file in it.
digest() {
  if [[ -d "$1" ]]; then
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) | sha256sum
  else
    sha256sum <"$1"
  fi | cut -c1-64
}

size_of() {
  if [[ -d "$1" ]]; then
    du -sb "$1" | cut -f1
  else
    stat -c %s "$1"
  fi
}

status=0
printf '%-9s  %-64s  %10s  %s\n' result sha256 bytes artefact
for artefact in "${artefacts[@]}"; do
  a=$first/$artefact
  b=$second/$artefact
  if [[ ! -e "$a" || ! -e "$b" ]]; then
    printf '%-9s  %-64s  %10s  %s\n' missing - - "$artefact"
    status=1
    continue
  fi
  hash_a=$(digest "$a")
  hash_b=$(digest "$b")
  if [[ "$hash_a" == "$hash_b" ]]; then
    printf '%-9s  %-64s  %10s  %s\n' identical "$hash_a" "$(size_of "$a")" "$artefact"
  else
    report=$work/diffoscope-$(basename "$artefact").txt
    diffoscope --no-progress --text "$report" "$a" "$b" >/dev/null 2>&1 || true
    printf '%-9s  %-64s  %10s  %s\n' different "$hash_a" "$(size_of "$a")" "$artefact"
    printf '%-9s  %-64s  %10s  %s\n' '' "$hash_b" "$(size_of "$b")" "(second build; $report)"
    status=1
  fi
done

if ((status == 0)); then
  echo "Every artefact is identical."
  rm -rf "$work"
else
  echo "Some artefacts differ; both builds are kept in $work."
fi
exit "$status"
