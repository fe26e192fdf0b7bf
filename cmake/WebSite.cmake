# The site of the web build: a folder of static files that plays from any
# static server, also from a subfolder (every address in it is relative).
#
#   index.html, orlena.css, *.js       the page and its modules (platform/web/site)
#   orlena.js, orlena.wasm             the program
#   cards.webp, cards@1.25x.webp, ...  the card sheets at 100 to 300 %, of
#                                      which a page fetches the one for its
#                                      screen: the PNG sheets of resources/
#                                      as lossless WebP, the same pixels in
#                                      about a third of the bytes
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
find_program(ORLENA_CWEBP cwebp)
if(NOT ORLENA_CWEBP)
  message(FATAL_ERROR "cwebp not found: run scripts/install-deps.sh web")
endif()
set(card_sheets)
foreach(name cards cards@1.25x cards@1.5x cards@1.75x cards@2x cards@3x)
  set(sheet ${CMAKE_BINARY_DIR}/card_sheets/${name}.webp)
  # -exact keeps every pixel as it is; no metadata, so the bytes depend on
  # the pixels alone.
  add_custom_command(
    OUTPUT ${sheet}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/card_sheets
    COMMAND ${ORLENA_CWEBP} -quiet -lossless -z 9 -exact -metadata none
            ${PROJECT_SOURCE_DIR}/resources/${name}.png -o ${sheet}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/${name}.png
    COMMENT "Card sheet ${name}.webp"
    VERBATIM)
  list(APPEND card_sheets ${sheet})
endforeach()
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${site_sources} ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orlena> $<TARGET_FILE_DIR:orlena>/orlena.wasm
          ${card_sheets} ${ORLENA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSITE_DIR=${ORLENA_SITE_DIR} -P ${PROJECT_SOURCE_DIR}/tools/web/finish_site.cmake
  DEPENDS orlena ${card_sheets}
  COMMENT "Putting the site together in ${ORLENA_SITE_DIR}"
  VERBATIM)
