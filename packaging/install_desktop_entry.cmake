# Installs the desktop entry with the launcher's full path in Exec and
# TryExec, so that the menu entry finds the game whether or not the session's
# PATH holds the launcher's folder (/usr/games is on a user's PATH on Debian,
# but not on root's nor on systemd's). Included by the install script, where
# CMAKE_INSTALL_PREFIX is the prefix the files are for (CPack stages the
# package through DESTDIR).
#
# orlena_install_desktop_entry(ENTRY LAUNCHER DESTINATION): ENTRY is the
# source entry, which names the command `orlena`; LAUNCHER and DESTINATION
# are relative to the prefix unless absolute.
function(orlena_install_desktop_entry entry_file launcher destination)
  if(NOT IS_ABSOLUTE "${launcher}")
    set(launcher "${CMAKE_INSTALL_PREFIX}/${launcher}")
  endif()
  if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  if(launcher MATCHES "[\n\r]")
    message(FATAL_ERROR "the launcher path has a line break, which a desktop entry cannot hold")
  endif()

  # Exec is a command line: a path with a blank or another reserved
  # character is quoted, and inside the quotes ", `, $ and \ are escaped.
  # A literal % is written %%. Both keys then get the escaping of any
  # string value: \ as \\.
  set(command "${launcher}")
  if(command MATCHES "[] \t\"'\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" command "${command}")
    set(command "\"${command}\"")
  endif()
  string(REPLACE "%" "%%" command "${command}")
  string(REPLACE "\\" "\\\\" command "${command}")
  string(REPLACE "\\" "\\\\" try_path "${launcher}")

  file(READ "${entry_file}" entry)
  foreach(key Exec TryExec)
    string(FIND "${entry}" "\n${key}=orlena\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${entry_file} has no line ${key}=orlena to complete")
    endif()
  endforeach()
  string(REPLACE "\nExec=orlena\n" "\nExec=${command}\n" entry "${entry}")
  string(REPLACE "\nTryExec=orlena\n" "\nTryExec=${try_path}\n" entry "${entry}")

  get_filename_component(name "${entry_file}" NAME)
  set(target "$ENV{DESTDIR}${destination}/${name}")
  message(STATUS "Installing: ${target}")
  file(WRITE "${target}" "${entry}")
  file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${target}" PARENT_SCOPE)
endfunction()
