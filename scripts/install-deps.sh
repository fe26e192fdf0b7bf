#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not there yet.
# Usage: install-deps.sh play|test|windows|web|reproducible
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
  g++-mingw-w64-i686-posix wine64 netpbm locales
  wine32:i386
  qemu-user
  dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox faketime
)
# The Windows program and its packages, cross-built (scripts/windows-packages.sh).
windows_packages=(
  cmake make fp-utils g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libstb-dev nsis zip
)
# The web build (scripts/web.sh): Debian's emscripten with binaryen and node,
# stb_image for the card sheet, webp's cwebp for the site's lossless sheets,
# GoogleTest's sources for the suites under node, python3 to serve the site,
# and Chromium that plays it in the tests. DejaVu Sans is the page's font
# where Tahoma is missing, named here so that every machine has it, not only
# those where it came with fontconfig.
web_packages=(cmake make emscripten binaryen nodejs libstb-dev webp googletest python3 chromium
              fonts-dejavu-core)
# The double build of scripts/reproducible.sh: every build above, libfaketime
# to run the second build at another time, and diffoscope to show what
# differs.
reproducible_packages=(faketime diffoscope)
# The browser tests install puppeteer-core from tests/web/package-lock.json
# with npm, which Debian packs apart from nodejs (other builds of nodejs bring it).
web_test_packages=()
command -v npm >/dev/null || web_test_packages+=(npm)

# Google Benchmark for the Windows build, compiled from Debian's source of the
# version the Linux build uses (libbenchmark-dev 1.7.1-1). Its SHA-256 is the
# one listed for this file under Checksums-Sha256 in benchmark_1.7.1-1.dsc.
benchmark_tarball=benchmark_1.7.1.orig.tar.gz
benchmark_sha256=6430e4092653380d9dc4ccb45a1e2dc9259d581f4866dc0759713126056bc1d7
source_cache=/var/cache/orlena

case "${1:-}" in
  play) wanted=("${build_packages[@]}" "${play_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
               "${web_packages[@]}" "${web_test_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  reproducible) wanted=("${build_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}"
                        "${reproducible_packages[@]}") ;;
  *) echo "usage: $0 play|test|windows|web|reproducible" >&2; exit 2 ;;
esac

require_root() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "error: $1; run this as root (or with sudo)" >&2
    exit 1
  fi
}

install_missing_packages() {
  local missing=() package status
  for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0

  require_root "missing packages: ${missing[*]}"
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
}

# The Debian archive this machine installs from, as APT knows it; empty
# before the first apt-get update.
debian_archive() {
  # shellcheck disable=SC2016 # $(REPO_URI) is APT's field, not the shell's
  apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 2>/dev/null | sed -n 1p || true
}

# Fetches the Google Benchmark source tarball once into the cache, from the
# pool of the Debian archive in the APT sources, and checks its SHA-256.
fetch_benchmark_source() {
  local target=$source_cache/$benchmark_tarball
  if [[ -f "$target" ]]; then
    if ! echo "$benchmark_sha256  $target" | sha256sum --check --status; then
      echo "error: $target does not have the expected SHA-256; delete it to fetch it again" >&2
      exit 1
    fi
    return 0
  fi

  require_root "$target is missing"
  local archive
  archive=$(debian_archive)
  if [[ -z "$archive" ]]; then
    apt-get update -q >/dev/null || true
    archive=$(debian_archive)
  fi
  if [[ -z "$archive" ]]; then
    echo "error: no Debian archive in the APT sources to fetch $benchmark_tarball from" >&2
    exit 1
  fi

  mkdir -p "$source_cache"
  local download
  download=$(mktemp -d "$source_cache/download.XXXXXX")
  # APT downloads as its own user when that user may write the folder.
  chown _apt "$download" 2>/dev/null || true
  local url="${archive%/}/pool/main/b/benchmark/$benchmark_tarball"
  echo "Fetching $url"
  if ! /usr/lib/apt/apt-helper download-file "$url" "$download/$benchmark_tarball" \
      "SHA256:$benchmark_sha256" ||
    ! echo "$benchmark_sha256  $download/$benchmark_tarball" | sha256sum --check --status; then
    rm -rf "$download"
    echo "error: could not fetch $benchmark_tarball with SHA-256 $benchmark_sha256" >&2
    exit 1
  fi
  mv "$download/$benchmark_tarball" "$target"
  rm -rf "$download"
}

# wine32, which runs the 32-bit Windows build's tests, is a package of the
# i386 architecture; dpkg learns that architecture once, and the apt-get
# update of install_missing_packages then fetches its package lists.
add_i386_architecture() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  require_root "the i386 architecture for wine32:i386 is missing"
  echo "Adding the i386 architecture"
  dpkg --add-architecture i386
}

if [[ "$1" == test ]]; then
  add_i386_architecture
fi
install_missing_packages
if [[ "$1" == test ]]; then
  fetch_benchmark_source
fi
