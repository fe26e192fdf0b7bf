# GoogleTest and GoogleMock for a cross build, compiled as static libraries
# from Debian's googletest sources. They bring the names find_package(GTest)
# gives on Linux: GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
set(ORLENA_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest sources for cross builds")
if(NOT EXISTS ${ORLENA_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${ORLENA_GOOGLETEST_SOURCE}: install "
                      "Debian's googletest (`scripts/install-deps.sh test`)")
endif()

set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BUILD_SHARED_LIBS OFF)
set(BUILD_GMOCK ON)
set(INSTALL_GTEST OFF)
# WebAssembly programs run here on one thread.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON)
endif()
add_subdirectory(${ORLENA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/_deps/googletest-build
                 EXCLUDE_FROM_ALL SYSTEM)
