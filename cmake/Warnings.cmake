# Project-wide warning set; ORLENA_WERROR turns them into errors (CI does).
add_library(orlena_warnings INTERFACE)
target_compile_options(orlena_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${ORLENA_WERROR}>:-Werror>)
