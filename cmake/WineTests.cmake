# Runs the test programs of a cross build for Windows under Wine.
#
# All Wine tests of one ctest run share one Wine session: the fixture test
# wine_session_start makes a fresh prefix in a temporary folder, boots it,
# keeps its wineserver running and starts a private Xvfb; wine_session_stop
# ends them and removes the folder. The emulator runs each program in that
# session, which it finds through the session file in the build folder.
set(wine_support ${PROJECT_SOURCE_DIR}/tests/support)
set(wine_session_file ${CMAKE_BINARY_DIR}/wine-session.env)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${wine_support}/wine_run.sh ${wine_session_file})

# orlena_add_wine_session(fixture session_file) adds the fixture tests
# <fixture>_start, which makes a Wine session and writes what its programs
# need to session_file, and <fixture>_stop, which ends it. Tests that need
# the session name the fixture in FIXTURES_REQUIRED. The session runs
# programs with the Wine loader of this build's kind, 64-bit or 32-bit.
math(EXPR ORLENA_WINDOWS_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
function(orlena_add_wine_session fixture session_file)
  set(wine_session bash ${PROJECT_SOURCE_DIR}/tests/support/wine_session.sh)
  add_test(NAME ${fixture}_start
           COMMAND ${wine_session} start ${session_file} ${ORLENA_WINDOWS_BITS})
  add_test(NAME ${fixture}_stop COMMAND ${wine_session} stop ${session_file})
  set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 400
                                                   LABELS wine)
  set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60
                                                  LABELS wine)
endfunction()

orlena_add_wine_session(wine_session ${wine_session_file})

# A test that would run programs of a kind this machine cannot run (32-bit
# ones, on a machine that runs no 32-bit code) says why and ends with this
# code, which ctest reports as skipped (see open_wine_session).
set(ORLENA_WINE_SKIP_RETURN_CODE 77)

# orlena_add_wine_test(name command...) adds a test whose program, a target
# of this build, runs under Wine in the session.
function(orlena_add_wine_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_session TIMEOUT 600
                                          LABELS wine
                                          SKIP_RETURN_CODE ${ORLENA_WINE_SKIP_RETURN_CODE})
endfunction()
