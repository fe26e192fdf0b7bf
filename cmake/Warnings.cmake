# Project-wide warning set; ORLENA_WERROR turns them into errors (CI does).
add_library(orlena_warnings INTERFACE)
# And project-wide: no fused multiply-add, which GCC would form for C++ on a
# processor that has it (under -march=native, say), so that every float
# result, and every picture drawn from floats, is the same on every machine.
add_compile_options(-ffp-contract=off)
target_compile_options(orlena_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${ORLENA_WERROR}>:-Werror>)
