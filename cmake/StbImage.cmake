# stb_image from Debian's libstb-dev, for the backends that decode the card
# sheets themselves. Its folder holds the stb headers only, so it is safe on
# a cross compiler's path. `purpose` says in the error which build needs it.
function(orlena_use_stb_image target purpose)
  find_path(ORLENA_STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ORLENA_STB_INCLUDE_DIR)
    message(FATAL_ERROR "stb_image.h (package libstb-dev) is needed for ${purpose}; "
                        "run scripts/install-deps.sh test")
  endif()
  target_include_directories(${target} SYSTEM PRIVATE ${ORLENA_STB_INCLUDE_DIR})
endfunction()
