#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/color.h"
#include "platform/ellipse_stamp_cache.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/windows_api.h"

// The canvas's ellipse as GDI draws it: inscribed in `area` (device pixels,
// right and bottom excluded), filled with `fill` and outlined in black with
// a pen `penWidth` device pixels wide that stays inside the area. An empty
// area draws nothing.
void DrawGdiEllipse(HDC dc, const RECT& area, TColor fill, int penWidth);

// Draws the same pixels as DrawGdiEllipse, many times faster for the small
// ellipses of the fireworks: each size, colour and pen is drawn once by GDI
// onto two backgrounds, the pixels that come out the same on both are the
// ellipse's, and from then on those pixels are copied straight into the
// buffer's rows. GDI draws at whole device pixels, so the copy is exact
// wherever it lands; it is clipped at the buffer's edges as GDI clips.
//
// GDI draws instead where a stamp would not pay: areas larger than
// kLargestStamp and far-off corners.
class EllipseStamps {
public:
    static constexpr int kLargestStamp = 64;
    // The stamps are all dropped before they would take more than this.
    static constexpr std::size_t kStampBudget = std::size_t{4} << 20;

    void Draw(BackBuffer& target, const RECT& area, TColor fill, int penWidth);

    std::size_t StampBytes() const { return stamps_.Bytes(); }

private:
    // A run of drawn pixels in one row, from the area's top left corner.
    struct Span {
        int x;
        int y;
        int length;
        std::size_t firstPixel;
    };
    struct Stamp {
        std::vector<Span> spans;
        std::vector<std::uint32_t> pixels;
    };

    static Stamp RenderStamp(int width, int height, TColor fill, int penWidth);
    static void Copy(const Stamp& stamp, BackBuffer& target, int left, int top);

    EllipseStampCache<Stamp> stamps_{kStampBudget};
};
