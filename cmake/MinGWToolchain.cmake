# Shared part of the MinGW-w64 toolchain files: Debian's cross compilers with
# POSIX threads for the triplet ORLENA_MINGW_TRIPLET, which the including file
# sets together with CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${ORLENA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORLENA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORLENA_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW-w64 sysroot only; build tools
# (bash, objdump, ...) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORLENA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread go into every executable, so that it needs
# no DLL beyond those Windows itself has.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
