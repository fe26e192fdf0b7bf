#!/usr/bin/env bash
# Checks that a Windows executable imports only the system DLLs listed below,
# so that it runs from its own folder on any Windows with nothing installed:
# a MinGW runtime DLL (libstdc++, libgcc, winpthread) in the list of imports
# means the runtime was not linked statically.
# Usage: check_imports.sh PROGRAM.exe
# The PE reader is $OBJDUMP if set, else MinGW-w64's objdump, else objdump.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 PROGRAM.exe" >&2
    exit 2
fi
exe=$1
if [[ ! -f "$exe" ]]; then
    echo "error: no file $exe" >&2
    exit 2
fi

objdump=${OBJDUMP:-}
if [[ -z "$objdump" ]]; then
    for candidate in x86_64-w64-mingw32-objdump i686-w64-mingw32-objdump objdump; do
        if command -v "$candidate" >/dev/null; then
            objdump=$candidate
            break
        fi
    done
fi
if [[ -z "$objdump" ]]; then
    echo "error: no objdump found; install binutils-mingw-w64 or set OBJDUMP" >&2
    exit 2
fi

if ! headers=$("$objdump" -p "$exe"); then
    echo "error: $objdump cannot read $exe" >&2
    exit 2
fi
mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' <<<"$headers")
if [[ ${#imports[@]} -eq 0 ]]; then
    echo "error: $exe imports no DLL at all; is it a Windows program?" >&2
    exit 1
fi

# The system DLLs the program may use; the C runtime as msvcrt, ucrtbase or
# the api-ms-win-crt-* sets that forward to it.
allowed='^(kernel32|user32|gdi32|comctl32|shell32|comdlg32|advapi32|ole32|oleacc|shlwapi|uxtheme|msimg32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'
status=0
for dll in "${imports[@]}"; do
    if [[ "${dll,,}" =~ $allowed ]]; then
        echo "ok: $dll"
    else
        echo "not allowed: $dll" >&2
        status=1
    fi
done
if [[ $status -ne 0 ]]; then
    echo "error: $exe imports DLLs outside the allowed system DLLs" >&2
fi
exit $status
