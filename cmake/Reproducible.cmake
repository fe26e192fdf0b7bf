# One commit builds the same bytes wherever and whenever it is built.
#
# ORLENA_SOURCE_DATE_EPOCH is the time every artefact carries where a format
# wants one (the entries of the ZIPs and the .deb, the files the installer
# writes): SOURCE_DATE_EPOCH when the caller sets it, as packagers do, else
# the date of the checkout's commit, or in a tree made by git archive (a
# release tarball) the one git wrote into commit_time.txt, else the earliest
# date a ZIP can hold.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ORLENA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(ORLENA_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE ORLENA_SOURCE_DATE_EPOCH
                    ERROR_VARIABLE git_error
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT ORLENA_SOURCE_DATE_EPOCH)
      message(WARNING "git cannot tell the date of the checkout's commit (${git_error}); "
                      "the artefacts carry 1980-01-01 instead. Set SOURCE_DATE_EPOCH to choose.")
    endif()
  else()
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/commit_time.txt archived_time LIMIT_COUNT 1)
    if(archived_time MATCHES "^[0-9]+$")
      set(ORLENA_SOURCE_DATE_EPOCH ${archived_time})
    endif()
  endif()
  if(NOT ORLENA_SOURCE_DATE_EPOCH)
    set(ORLENA_SOURCE_DATE_EPOCH 315532800)  # 1980-01-01 00:00:00 UTC
  endif()
endif()
if(NOT ORLENA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds, not "
                      "'${ORLENA_SOURCE_DATE_EPOCH}'")
endif()

# No build folder in the programs: file names that the compiler writes
# (__FILE__, debug information) are relative to the source and build folders.
# The build folder is named last, as the compiler tries the last match first
# and the build folder usually lies inside the source folder.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")

# No time of linking in a Windows program's headers.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# Installed folders are readable by everyone whatever the builder's umask,
# as installed files already are.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
