#include "platform/qt/utf8_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

void UseUtf8CharacterType() {
    // Qt sets the locale from the environment with setlocale(LC_ALL, ""),
    // which takes every category or none: one category naming a locale this
    // machine has not generated leaves the whole process in C.
    const bool usable = std::setlocale(LC_ALL, "") != nullptr;
    const bool utf8 = usable && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_ALL, "C");
    if (utf8) return;
    // LC_ALL overrides every other variable, so it is the one to change where
    // it is set, and where the environment's locale cannot be had at all;
    // elsewhere the character type alone changes.
    const char* all = std::getenv("LC_ALL");
    const bool all_set = all != nullptr && *all != '\0';
    setenv(all_set || !usable ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
}
