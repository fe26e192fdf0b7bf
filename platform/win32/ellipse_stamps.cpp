/*
 * Paints small ellipses by copying pixels that GDI drew earlier, and leaves the other sizes and
 * places to GDI itself. A draw looks its stamp up by size, colour and pen width, then copies the
 * stamp's runs into the target's rows. To make a stamp, GDI draws the ellipse on two differently
 * coloured pictures, and the pixels that agree are kept. The position is not part of the lookup,
 * so one stamp serves many places.
 */
#include "platform/win32/ellipse_stamps.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_error.h"

namespace {

// Room around the area, should GDI ever draw a pixel past it.
constexpr int kRenderMargin = 2;

// The two backgrounds a stamp is drawn on, as DIB pixels.
constexpr std::uint32_t kFirstBackground = 0x00000000;
constexpr std::uint32_t kSecondBackground = 0x00FFFFFF;

// One picture of the ellipse, on a background of `background`.
std::vector<std::uint32_t> RenderOn(std::uint32_t background, int width, int height, TColor fill,
                                    int penWidth) {
    // A 5 x 5 ellipse gets a 9 x 9 picture and lies at 2 to 6 in both directions.
    const int pictureWidth = width + 2 * kRenderMargin;
    const int pictureHeight = height + 2 * kRenderMargin;
    BackBuffer picture;
    picture.Resize(pictureWidth, pictureHeight);
    std::uint32_t* const bits = picture.Row(0);
    const std::size_t count = static_cast<std::size_t>(pictureWidth) * pictureHeight;
    std::fill(bits, bits + count, background);
    DrawGdiEllipse(
        picture.Dc(),
        RECT{kRenderMargin, kRenderMargin, kRenderMargin + width, kRenderMargin + height}, fill,
        penWidth);
    // The pixels are read directly below, so GDI's batch must be written out first, or the copy
    // could miss the ellipse. They are copied because the picture's memory goes when this function
    // returns.
    picture.FinishGdiDrawing();
    return std::vector<std::uint32_t>(bits, bits + count);
}

}  // namespace

void DrawGdiEllipse(HDC dc, const RECT& area, TColor fill, int penWidth) {
    // GDI would draw a turned-around rectangle; the canvas draws nothing.
    if (area.right <= area.left || area.bottom <= area.top) return;
    // Declared before its selection, so it is destroyed after it: GDI does not delete a pen that
    // is still selected.
    const GdiObject<HPEN> pen(CreatePen(PS_INSIDEFRAME, penWidth, RGB(0, 0, 0)));
    if (!pen) ThrowWindowsError("Cannot make a pen");
    const SelectedObject selectedPen(dc, pen.get());
    // The stock brush takes its colour from the device context, so no brush has to be made or
    // deleted for each fill.
    const SelectedObject selectedBrush(dc, GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, fill);
    Ellipse(dc, area.left, area.top, area.right, area.bottom);
}

void EllipseStamps::Draw(BackBuffer& target, const RECT& area, TColor fill, int penWidth) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width < 1 || height < 1) return;
    if (width > kLargestStamp || height > kLargestStamp || !stamps_.NearOrigin(area.left) ||
        !stamps_.NearOrigin(area.top)) {
        DrawGdiEllipse(target.Dc(), area, fill, penWidth);
        return;
    }
    // The reference is used at once, as a later lookup may drop the stamps to keep to the budget.
    const Stamp& stamp = stamps_.Find(
        width, height, fill, penWidth, [&] { return RenderStamp(width, height, fill, penWidth); },
        [](const Stamp& made) {
            return made.pixels.size() * sizeof(std::uint32_t) + made.spans.size() * sizeof(Span);
        });
    // What GDI drew before (the sky under the sparks) must be in the rows first.
    target.FinishGdiDrawing();
    Copy(stamp, target, area.left, area.top);
}

void EllipseStamps::Copy(const Stamp& stamp, BackBuffer& target, int left, int top) {
    const int targetWidth = target.Width();
    const int targetHeight = target.Height();
    for (const Span& span : stamp.spans) {
        const int y = top + span.y;
        if (y < 0 || y >= targetHeight) continue;
        // With left -3, a span at x 1 of length 5 covers -2 to 2. From becomes 0 and to 3, and the
        // source skips 0 + 3 - 1 = 2 pixels, so three are copied.
        const int from = std::max(left + span.x, 0);
        const int to = std::min(left + span.x + span.length, targetWidth);
        if (from >= to) continue;
        const std::uint32_t* source =
            stamp.pixels.data() + span.firstPixel + (from - left - span.x);
        std::memcpy(target.Row(y) + from, source, static_cast<std::size_t>(to - from) * 4);
    }
}

EllipseStamps::Stamp EllipseStamps::RenderStamp(int width, int height, TColor fill, int penWidth) {
    const std::vector<std::uint32_t> first =
        RenderOn(kFirstBackground, width, height, fill, penWidth);
    const std::vector<std::uint32_t> second =
        RenderOn(kSecondBackground, width, height, fill, penWidth);
    // A pixel GDI drew has its colour on both pictures; one it left shows
    // the two different backgrounds.
    const int pictureWidth = width + 2 * kRenderMargin;
    const int pictureHeight = height + 2 * kRenderMargin;
    Stamp stamp;
    for (int y = 0; y < pictureHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * pictureWidth;
        int x = 0;
        while (x < pictureWidth) {
            // A white fill is still recognised although it equals the second background, because
            // it comes out white on both pictures.
            if (first[row + x] != second[row + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < pictureWidth && first[row + x] == second[row + x]) ++x;
            // A run from picture column 4 up to 7 in row 2 becomes x 2, y 0, length 3. The size of
            // the pixel list is the run's first index only until its pixels are appended, so the
            // span goes in first.
            stamp.spans.push_back(
                Span{start - kRenderMargin, y - kRenderMargin, x - start, stamp.pixels.size()});
            stamp.pixels.insert(stamp.pixels.end(),
                                first.begin() + static_cast<std::ptrdiff_t>(row + start),
                                first.begin() + static_cast<std::ptrdiff_t>(row + x));
        }
    }
    return stamp;
}
