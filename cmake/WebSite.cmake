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
