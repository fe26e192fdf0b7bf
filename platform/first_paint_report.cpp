/*
 * Gives the benchmark line one chance per object and writes it to stderr.
 */
#include "platform/first_paint_report.h"

#include <cstdio>
#include <cstdlib>

bool FirstPaintReport::Due() {
    if (done_) return false;
    // Set even when the variable is absent, so later paints skip the lookup.
    done_ = true;
    return std::getenv("ORLENA_REPORT_FIRST_PAINT") != nullptr;
}

void FirstPaintReport::Print(std::int64_t wallNanoseconds, std::int64_t processorNanoseconds) {
    std::fprintf(stderr, "orlena: first paint %lld %lld\n", static_cast<long long>(wallNanoseconds),
                 static_cast<long long>(processorNanoseconds));
    std::fflush(stderr);
}
