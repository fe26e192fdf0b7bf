# 32-bit Windows, kept compiling and linking:
#   cmake -S . -B build/win32 --toolchain cmake/toolchain-mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORLENA_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)

# The default x87 arithmetic keeps floats in 80-bit registers and rounds them
# at other points than SSE2 does; with SSE2 every float result is rounded as
# it is stored, as on x86_64. Windows keeps only a 4-byte aligned stack for
# callbacks, so SSE code realigns it on entry.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
