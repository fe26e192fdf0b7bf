# Sourced by the scripts that run Windows programs under Wine.
#
# Sets WINE and WINESERVER to Debian's Wine loader and server and exports
# the settings every Wine process of the tests shares. Session files hold the
# variables of one Wine session (see wine_session.sh) as shell assignments.
#
# A session runs the programs of one build, 64-bit or 32-bit, each with the
# loader of its kind: wine64, or wine32's loader for the 32-bit build. The
# other loader would start a program of the other kind as a new process of
# its own, so the process a test started would not be the program whose
# windows it watches. The prefix is always a 64-bit one, made by wine64,
# which has room for both kinds.
WINE64=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver
if [[ ! -x "$WINE64" || ! -x "$WINESERVER" ]]; then
    echo "error: Wine is not installed (no $WINE64 or $WINESERVER): run scripts/install-deps.sh test" >&2
    return 1
fi

# use_wine_loader BITS sets WINE (and WINELOADER, the loader a Wine process
# starts other programs with) to the loader of BITS-bit programs, 64 or 32;
# returns 1 with a message on stderr when that loader is not installed.
use_wine_loader() {
    case "$1" in
        64) WINE=$WINE64 ;;
        32) WINE=$WINE32 ;;
        *) echo "error: no Wine loader for $1-bit programs" >&2; return 1 ;;
    esac
    WINE_BITS=$1
    if [[ ! -x "$WINE" ]]; then
        echo "error: no $WINE for $1-bit programs: run scripts/install-deps.sh test (wine32:i386)" >&2
        return 1
    fi
    export WINELOADER=$WINE
}
use_wine_loader 64 || return 1

export WINEDEBUG=-all
# Wine takes file names in the locale's encoding: in C, or in a locale this
# machine has not generated, it cannot open a program in a folder with
# Cyrillic letters. The tests that play a player's locale set their own.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
# No prompts to install Mono or Gecko into a new prefix, and no desktop menu
# entries made for its programs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The exit code of a test whose programs this machine cannot run; every Wine
# test has it as its SKIP_RETURN_CODE, so ctest reports the test as skipped.
readonly wine_skip_code=77

# probe_wine_loader: whether this machine runs the loader of WINE_BITS-bit
# programs at all. Some machines run no 32-bit code (their kernel or virtual
# machine refuses every i386 program with "Exec format error"), so wine32's
# loader cannot start there. Prints the reason and returns 1 when the machine
# refuses it; any other failure of the loader is an error (status 2), not a
# reason to skip. ORLENA_ASSUME_NO_32BIT=1 makes the probe answer no for
# 32-bit programs, to show what such a machine does.
probe_wine_loader() {
    if [[ "$WINE_BITS" == 32 && "${ORLENA_ASSUME_NO_32BIT:-}" == 1 ]]; then
        echo "ORLENA_ASSUME_NO_32BIT=1 says this machine cannot run 32-bit programs"
        return 1
    fi
    local output status=0
    # Started by bash itself: execvp, as in timeout, would hand a program the
    # kernel refuses to /bin/sh as a script instead of reporting it.
    # In the C locale, whose messages the test below reads.
    output=$(LC_ALL=C timeout 60 bash -c '"$0" --version' "$WINE" 2>&1 </dev/null) || status=$?
    ((status == 0)) && return 0
    if ((status == 126)) && [[ "$output" == *"Exec format error"* ]]; then
        echo "this machine cannot run $WINE_BITS-bit programs ($WINE: Exec format error)"
        return 1
    fi
    echo "error: $WINE --version failed with status $status: $output" >&2
    return 2
}

# write_wine_session FILE records WINE_SESSION_DIR, WINEPREFIX, DISPLAY,
# XVFB_PID, WINE_BITS and WINE_SKIP_REASON (why the session's programs cannot
# run here, empty when they can); it replaces FILE whole, so a reader never
# sees half of it.
write_wine_session() {
    local file=$1
    {
        printf 'WINE_BITS=%q\n' "$WINE_BITS"
        printf 'WINE_SKIP_REASON=%q\n' "${WINE_SKIP_REASON:-}"
        printf 'WINE_SESSION_DIR=%q\n' "${WINE_SESSION_DIR:-}"
        printf 'WINEPREFIX=%q\n' "${WINEPREFIX:-}"
        printf 'DISPLAY=%q\n' "${DISPLAY:-}"
        printf 'XVFB_PID=%q\n' "${XVFB_PID:-}"
    } >"$file.new"
    mv "$file.new" "$file"
}

# read_wine_session FILE sets and exports the variables write_wine_session
# recorded, and keeps Wine inside the session folder (see use_wine_session_dir).
read_wine_session() {
    local file=$1
    WINE_SESSION_DIR='' WINEPREFIX='' DISPLAY='' XVFB_PID='' WINE_BITS=64 WINE_SKIP_REASON=''
    # shellcheck source=/dev/null
    source "$file"
    export WINEPREFIX DISPLAY
    # Without the loader the session's programs cannot run, but it can still
    # be ended.
    use_wine_loader "$WINE_BITS" || true
    use_wine_session_dir
}

# expect_arguments COUNT USAGE ARGUMENT... ends the script with exit code 2
# and its usage when fewer than COUNT arguments were given.
expect_arguments() {
    local count=$1 usage=$2
    shift 2
    if [[ $# -lt $count ]]; then
        echo "usage: $0 $usage" >&2
        exit 2
    fi
}

# open_wine_session FILE reads the session that wine_session.sh started into
# FILE (see read_wine_session); returns 1 with a message on stderr when there
# is none or its prefix is gone. Where the session's programs cannot run on
# this machine, it says why and ends the script with wine_skip_code.
open_wine_session() {
    if [[ ! -f "$1" ]]; then
        echo "error: no Wine session in $1; the ctest fixture test wine_session_start" \
            "starts one (run the tests through ctest)" >&2
        return 1
    fi
    read_wine_session "$1"
    if [[ -n "$WINE_SKIP_REASON" ]]; then
        echo "skipped: $WINE_SKIP_REASON"
        exit "$wine_skip_code"
    fi
    if [[ ! -d "$WINEPREFIX" ]]; then
        echo "error: the Wine prefix $WINEPREFIX of $1 is gone" >&2
        return 1
    fi
}

# Wine keeps its server's socket folder under TMPDIR and links the prefix's
# user folders to HOME; both point into WINE_SESSION_DIR, so that the session
# leaves nothing behind once that folder is removed.
use_wine_session_dir() {
    if [[ -n "$WINE_SESSION_DIR" ]]; then
        export TMPDIR=$WINE_SESSION_DIR HOME=$WINE_SESSION_DIR/home
        mkdir -p "$HOME"
    fi
}
