#include "platform/win32/process_clocks.h"

#include "platform/win32/system_functions.h"
#include "platform/win32/windows_api.h"

namespace {

// FILETIME counts 100 ns from 1601; the Unix epoch lies this many after it.
constexpr std::int64_t kUnixEpochInFileTime = 116444736000000000LL;
constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// The wall clock to a microsecond where Windows 8 and later offer it.
FILETIME Now() {
    using PreciseFunction = void WINAPI(FILETIME*);
    static auto* const precise =
        SystemFunction<PreciseFunction>(L"kernel32.dll", "GetSystemTimePreciseAsFileTime");
    FILETIME now{};
    if (precise != nullptr) {
        precise(&now);
    } else {
        GetSystemTimeAsFileTime(&now);
    }
    return now;
}

}  // namespace

std::int64_t WallClockNanoseconds() {
    return (Ticks(Now()) - kUnixEpochInFileTime) * kNanosecondsPerTick;
}

std::int64_t ProcessorNanoseconds() {
    FILETIME creation{}, exit{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return (Ticks(kernel) + Ticks(user)) * kNanosecondsPerTick;
}
