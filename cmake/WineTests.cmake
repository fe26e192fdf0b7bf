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

add_test(NAME wine_session_start
         COMMAND bash ${wine_support}/wine_session.sh start ${wine_session_file})
add_test(NAME wine_session_stop
         COMMAND bash ${wine_support}/wine_session.sh stop ${wine_session_file})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 400
                                                   LABELS wine)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session TIMEOUT 60
                                                  LABELS wine)

# orlena_add_wine_test(name command...) adds a test whose program, a target
# of this build, runs under Wine in the session.
function(orlena_add_wine_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_session TIMEOUT 600
                                          LABELS wine)
endfunction()
