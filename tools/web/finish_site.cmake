# Completes the web site after the program and its page are in it: the rules
# pages, the app manifest with its icons, and the service worker stamped
# with the site's version and the hash of every file. Runs last, since the version is a hash over every file of the
# finished site.
# Usage: cmake -DSOURCE_DIR=<checkout> -DSITE_DIR=<site> -P finish_site.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE_DIR SITE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "finish_site.cmake needs -D${variable}=...")
  endif()
endforeach()
get_filename_component(SITE_DIR ${SITE_DIR} ABSOLUTE)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
if(NOT EXISTS ${SITE_DIR}/index.html)
  message(FATAL_ERROR "finish_site.cmake: ${SITE_DIR} has no index.html; build the page first")
endif()

set(web_sources ${SOURCE_DIR}/platform/web/site)

set(HELP_DIR ${SOURCE_DIR}/resources/help)
set(STYLESHEET ${SOURCE_DIR}/tools/web/rules.css)
set(OUT_DIR ${SITE_DIR}/rules)
include(${CMAKE_CURRENT_LIST_DIR}/rules_page.cmake)

file(MAKE_DIRECTORY ${SITE_DIR}/icons)
# The manifest's icons, and the small one the page names as its own icon.
foreach(size 32 192 512)
  file(COPY ${SOURCE_DIR}/resources/icons/orlena-${size}.png DESTINATION ${SITE_DIR}/icons)
endforeach()
file(COPY ${web_sources}/manifest.webmanifest DESTINATION ${SITE_DIR})

# Every file but the worker itself (and its template, when the page's
# folder was copied whole), with its SHA-256, in a stable order.
file(REMOVE ${SITE_DIR}/sw.js ${SITE_DIR}/sw.js.in)
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} LIST_DIRECTORIES false ${SITE_DIR}/*)
list(SORT site_files)
set(listing "")
set(entries)
set(on_demand)
foreach(file IN LISTS site_files)
  if(file MATCHES "[\"\\\\]")
    message(FATAL_ERROR "finish_site.cmake: the file name ${file} cannot be listed")
  endif()
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND listing "${file} ${hash}\n")
  list(APPEND entries "  \"${file}\": \"${hash}\"")
  # The card sheets: a page loads the one of its pixel ratio only.
  if(file MATCHES "(^|/)cards(@[0-9.]+x)?\\.webp$")
    list(APPEND on_demand "\"${file}\"")
  endif()
endforeach()
string(SHA256 listing_hash "${listing}")
string(SUBSTRING ${listing_hash} 0 16 SITE_VERSION)
list(JOIN entries ",\n" SITE_FILES)
set(SITE_FILES "{\n${SITE_FILES},\n}")
list(JOIN on_demand ", " SITE_ON_DEMAND)
set(SITE_ON_DEMAND "[${SITE_ON_DEMAND}]")
configure_file(${web_sources}/sw.js.in ${SITE_DIR}/sw.js @ONLY)
message(STATUS "Web site ${SITE_DIR}: version ${SITE_VERSION}")
