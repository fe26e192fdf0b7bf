# 64-bit Windows, the build we ship:
#   cmake -S . -B build/win64 --toolchain cmake/toolchain-mingw-w64-x86_64.cmake
# Floating point is SSE2 on this target, so float results match the Linux build.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORLENA_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)
