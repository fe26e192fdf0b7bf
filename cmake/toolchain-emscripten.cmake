# Cross build for the web: Debian's emscripten (C++ to WebAssembly and
# JavaScript), entirely offline. The test programs run under node, which
# cmake's CROSSCOMPILING_EMULATOR names for ctest.
set(ORLENA_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's folder")
if(NOT EXISTS ${ORLENA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "No emscripten in ${ORLENA_EMSCRIPTEN_ROOT}: run "
                      "`scripts/install-deps.sh test`")
endif()
# node runs the test programs. This emscripten loads a program's wasm with
# fetch() wherever fetch exists, and node's fetch takes no file paths.
find_program(ORLENA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORLENA_NODE} --no-experimental-fetch)
include(${ORLENA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript optimiser loads Debian's node modules (acorn, terser)
# through NODE_PATH, both when compiling and when linking.
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(ORLENA_BACKEND web CACHE STRING "Window system backend: qt, win32 or web")

# C++ exceptions as JavaScript ones: WebAssembly's own exceptions cannot be
# combined with ASYNCIFY, which the page's modal boxes need. Bulk memory
# makes memset and memcpy single instructions that run at memory speed from
# the first call on (every browser of the last years has it), which the
# pictures of the first deal are filled and copied with.
set(CMAKE_C_FLAGS_INIT "-mbulk-memory")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -mbulk-memory")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mbulk-memory")
