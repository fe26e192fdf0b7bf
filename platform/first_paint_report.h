#pragma once

#include <cstdint>

// For the start-up benchmark only: when ORLENA_REPORT_FIRST_PAINT is set,
// the program prints "orlena: first paint <wall-clock ns since the Unix
// epoch> <process CPU ns>" on stderr once its first painted picture has
// been handed to the window system. The backend reads the clocks.
class FirstPaintReport {
public:
    // True once, at the first painted picture, if the report was asked
    // for: the backend then reads its clocks once the current event has
    // been handled, and prints them.
    bool Due();
    static void Print(std::int64_t wallNanoseconds, std::int64_t processorNanoseconds);

private:
    bool done_ = false;
};
