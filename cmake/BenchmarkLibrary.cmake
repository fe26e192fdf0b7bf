# Google Benchmark for the benchmarks: Debian's libbenchmark-dev on Linux; a
# cross build compiles the source tarball of the same version that
# `scripts/install-deps.sh test` keeps, and has no benchmarks without it.
set(ORLENA_BENCHMARK_SOURCE /var/cache/orlena/benchmark_1.7.1.orig.tar.gz
    CACHE FILEPATH "Google Benchmark source tarball for cross builds")

# The web build's benchmarks run in the browser, not through this library.
if(EMSCRIPTEN OR (CMAKE_CROSSCOMPILING AND NOT EXISTS "${ORLENA_BENCHMARK_SOURCE}"))
  set(bench_default OFF)
else()
  set(bench_default ON)
endif()
option(ORLENA_BUILD_BENCH "Build the benchmarks" ${bench_default})

if(NOT ORLENA_BUILD_BENCH)
  return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
  find_package(benchmark REQUIRED)
  return()
endif()

if(NOT EXISTS "${ORLENA_BENCHMARK_SOURCE}")
  message(FATAL_ERROR "No Google Benchmark source at ${ORLENA_BENCHMARK_SOURCE}: run "
                      "`scripts/install-deps.sh test` or configure with -DORLENA_BUILD_BENCH=OFF")
endif()
get_filename_component(benchmark_tarball_name "${ORLENA_BENCHMARK_SOURCE}" NAME)
set(benchmark_unpacked ${CMAKE_BINARY_DIR}/_deps/${benchmark_tarball_name}.d)
if(NOT EXISTS ${benchmark_unpacked})
  file(ARCHIVE_EXTRACT INPUT ${ORLENA_BENCHMARK_SOURCE} DESTINATION ${benchmark_unpacked})
endif()
file(GLOB benchmark_source_dir LIST_DIRECTORIES true ${benchmark_unpacked}/benchmark-*)
if(NOT EXISTS ${benchmark_source_dir}/CMakeLists.txt)
  message(FATAL_ERROR "${ORLENA_BENCHMARK_SOURCE} holds no benchmark-*/CMakeLists.txt")
endif()

# The library alone, with none of its own tests, install rules or -Werror.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BENCHMARK_ENABLE_TESTING OFF)
set(BENCHMARK_ENABLE_GTEST_TESTS OFF)
set(BENCHMARK_ENABLE_INSTALL OFF)
set(BENCHMARK_INSTALL_DOCS OFF)
set(BENCHMARK_ENABLE_WERROR OFF)
# A cross build cannot run its feature probes; libstdc++ has both of these.
set(HAVE_STD_REGEX 1)
set(HAVE_STEADY_CLOCK 1)
add_subdirectory(${benchmark_source_dir} ${CMAKE_BINARY_DIR}/_deps/benchmark-build
                 EXCLUDE_FROM_ALL SYSTEM)
