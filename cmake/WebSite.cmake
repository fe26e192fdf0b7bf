# The site of the web build: a folder of static files that plays from any
# static server, also from a subfolder (every address in it is relative).
#
#   index.html, orlena.css, *.js       the page and its modules (platform/web/site)
#   orlena.js, orlena.wasm             the program
#   cards.png, cards@1.25x.png, ...    the card sheets at 100 to 200 %, of
#                                      which a page fetches the one for its
#                                      screen
#
# and whatever else platform/web/site holds (the service worker, the app
# manifest, the icons, the rules page made from resources/help).
set(ORLENA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web build puts its site")

# The page loads the program as an ES module that makes an instance on
# request; only the browser is its environment.
target_link_options(orlena PRIVATE
  "SHELL:-s MODULARIZE=1"
  "SHELL:-s EXPORT_ES6=1"
  "SHELL:-s EXPORT_NAME=createOrlena"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency']")

# ASYNCIFY (platform/web/CMakeLists.txt) instruments every function that may
# be on the stack while the program waits for a box or for the site. It
# cannot see where the indirect calls of C++ exceptions and std::function
# lead, so it instruments the program's leaves too: the card sheets' decoder,
# the pictures, the fireworks, the texts. asyncify_remove.txt names those
# that never call, directly or not, anything that waits, which takes about
# 8 KB off a first visit. A function that may come to wait must leave the
# list: a wait through a listed function breaks the program when it ends.
set(asyncify_remove ${PROJECT_SOURCE_DIR}/platform/web/asyncify_remove.txt)
target_link_options(orlena PRIVATE "-sASYNCIFY_REMOVE=@${asyncify_remove}")
set_property(TARGET orlena APPEND PROPERTY LINK_DEPENDS ${asyncify_remove})

set(site_sources ${PROJECT_SOURCE_DIR}/platform/web/site)
set(card_sheets)
foreach(name cards.png cards@1.25x.png cards@1.5x.png cards@1.75x.png cards@2x.png)
  list(APPEND card_sheets ${PROJECT_SOURCE_DIR}/resources/${name})
endforeach()
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${site_sources} ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orlena> $<TARGET_FILE_DIR:orlena>/orlena.wasm
          ${card_sheets} ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSITE_DIR=${ORLENA_SITE_DIR} -P ${PROJECT_SOURCE_DIR}/tools/web/finish_site.cmake
  DEPENDS orlena
  COMMENT "Putting the site together in ${ORLENA_SITE_DIR}"
  VERBATIM)
