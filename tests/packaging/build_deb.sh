# Sourced by the tests of the Debian package.
#
# build_deb BUILD_DIR WORK_DIR builds the package with CPack from the install
# rules of BUILD_DIR into WORK_DIR and sets DEB to its path. On failure it
# prints CPack's log on stderr and returns 1. CPack runs in a UTF-8 locale
# whatever the caller's: in another one it cannot name files in a folder
# whose path has Cyrillic letters.
build_deb() {
    local build=$1 work=$2
    if ! LC_ALL=C.UTF-8 cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" \
        >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        echo "cpack could not build the package" >&2
        return 1
    fi
    local debs=("$work"/*.deb)
    if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
        echo "cpack made ${#debs[@]} files instead of one .deb: ${debs[*]}" >&2
        return 1
    fi
    DEB=${debs[0]}
}
