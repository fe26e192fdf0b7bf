/*
 * Widens std::time to 64 bits; a failed clock read gives -1.
 */
#include "platform/clock.h"

#include <ctime>

std::int64_t CurrentTimeSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}
