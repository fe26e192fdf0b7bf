#pragma once

#include <cstdint>

// The current calendar time in whole seconds since the epoch.
std::int64_t CurrentTimeSeconds();
