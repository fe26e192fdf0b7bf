# orlena_add_areas(area...) adds each named subdirectory of the current
# source folder that has a CMakeLists.txt; one without is an area that this
# checkout or build leaves out. A macro, so that the areas see the caller's
# variables as their own subdirectories do.
macro(orlena_add_areas)
  foreach(area ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/CMakeLists.txt)
      add_subdirectory(${area})
    endif()
  endforeach()
endmacro()
