/*
 * Converts between logical and device pixels and asks Windows for DPI, system metrics and frame
 * sizes. Functions that older Windows lacks are looked up at run time and cached in statics, with
 * an older call or no action where they are absent.
 */
#include "platform/win32/dpi.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/system_functions.h"

namespace {

// GDI's coordinates have 27 bits and a sign on every Windows.
constexpr std::int64_t kFarthestDeviceCoordinate = std::int64_t{1} << 27;

// value * numerator / denominator, rounded to the nearest, halves away from zero.
std::int64_t ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    // For 5 * 144 / 96, 720 + 48 = 768 gives 8; for -5, -768 gives -8. The half takes the sign of
    // the product because division truncates toward zero.
    const std::int64_t product = value * numerator;
    const std::int64_t half = denominator / 2;
    return (product >= 0 ? product + half : product - half) / denominator;
}

int ClampToInt(std::int64_t value, std::int64_t limit) {
    return static_cast<int>(std::clamp(value, -limit, limit));
}

}  // namespace

int DeviceFromLogical(int logical, UINT dpi) {
    return ClampToInt(ScaleRounded(logical, dpi, kLogicalDpi), kFarthestDeviceCoordinate);
}

int LogicalFromDevice(int device, UINT dpi) {
    return ClampToInt(ScaleRounded(device, kLogicalDpi, dpi), INT32_MAX);
}

// Rounds down instead of to the nearest, to find the logical pixel that contains a device pixel.
// With a kLogicalDpi of 96 and a dpi of 144, device 2 is 192 / 144, so 1, and device -1 leaves a
// negative remainder, so -1.
int LogicalPixelAt(int device, UINT dpi) {
    const std::int64_t product = std::int64_t{device} * kLogicalDpi;
    const std::int64_t divisor = dpi;
    const std::int64_t quotient = product / divisor;
    // Division truncates toward zero; a pixel left of or above 0 belongs to -1.
    return static_cast<int>(product % divisor < 0 ? quotient - 1 : quotient);
}

UINT WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT WINAPI(HWND);
    static auto* const getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        // GetDpiForWindow returns 0 for an invalid window; the system's DPI then stands in.
        if (dpi != 0) return dpi;
    }
    return SystemDpi();
}

UINT SystemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    // The result is never 0, which matters as SystemMetricForDpi divides by it.
    return dpi > 0 ? static_cast<UINT>(dpi) : kLogicalDpi;
}

int SystemMetricForDpi(int index, UINT dpi) {
    using ForDpiFunction = int WINAPI(int, UINT);
    static auto* const forDpi =
        SystemFunction<ForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
    if (forDpi != nullptr) return forDpi(index, dpi);
    // The plain metric is taken as being at the system's DPI: 20 at 96 becomes 30 for 144.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

RECT OuterRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu,
                        UINT dpi) {
    // The client area starts at (0, 0), so a frame makes left and top negative; the outer width is
    // right - left.
    RECT rect{0, 0, clientWidth, clientHeight};
    using AdjustForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static auto* const adjustForDpi =
        SystemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi == nullptr || !adjustForDpi(&rect, style, menu, exStyle, dpi)) {
        // Before Windows 10 the frame has the system's metrics.
        rect = RECT{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    }
    return rect;
}

// Windows expects this call during WM_NCCREATE; where the function is absent, nothing happens.
void EnableNonClientScaling(HWND window) {
    using EnableFunction = BOOL WINAPI(HWND);
    static auto* const enable =
        SystemFunction<EnableFunction>(L"user32.dll", "EnableNonClientDpiScaling");
    if (enable != nullptr) enable(window);
}
