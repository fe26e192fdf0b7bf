# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): a stack protector, checked string and memory functions,
# read-only relocations bound at start-up, and a position-independent
# executable. The checked functions need an optimised build, and they would
# stand in front of the sanitizers' own checks, so Debug and sanitizer builds
# go without them. All of it is for ELF programs: the Windows linker marks
# executables for address randomisation and no-execute data by default, and
# WebAssembly has no such thing as a stack to smash or relocations to protect.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()
add_compile_options(-fstack-protector-strong)
if(NOT ORLENA_SANITIZE)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
