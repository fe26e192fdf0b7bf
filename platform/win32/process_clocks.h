#pragma once

#include <cstdint>

// The clocks of the first-paint report: the wall clock in nanoseconds since
// the Unix epoch, and the processor time this process has used.
std::int64_t WallClockNanoseconds();
std::int64_t ProcessorNanoseconds();
