# Converts one help source from UTF-8 to windows-1251, the code page CHM
# viewers assume for a Russian help file, and makes the pages say so.
# Usage: cmake -DICONV=... -DINPUT=... -DOUTPUT=... -P to_cp1251.cmake
file(READ "${INPUT}" text)
if(INPUT MATCHES "\\.(html|hhc)$")
  if(NOT text MATCHES "charset=utf-8")
    message(FATAL_ERROR "${INPUT}: the page must declare charset=utf-8 in its meta tag")
  endif()
  string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
endif()
file(WRITE "${OUTPUT}.utf8" "${text}")
execute_process(
  COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1251 "${OUTPUT}.utf8"
  OUTPUT_FILE "${OUTPUT}"
  ERROR_VARIABLE error
  RESULT_VARIABLE result)
file(REMOVE "${OUTPUT}.utf8")
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${INPUT}: has characters outside windows-1251 "
                      "(write them as HTML entities): ${error}")
endif()
