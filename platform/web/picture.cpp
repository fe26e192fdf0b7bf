#include "platform/web/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Sets `count` pixels from `first` on to `pixel`: a few one by one, the rest
// by copying those already set, doubling each time. A copy runs at memory
// speed, a loop of stores does not before the browser has optimised it,
// which it has not yet while the first deal is drawn.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    std::size_t done = std::min<std::size_t>(count, 16);
    std::fill(first, first + done, pixel);
    while (done < count) {
        const std::size_t chunk = std::min(done, count - done);
        std::memcpy(first + done, first, chunk * sizeof(std::uint32_t));
        done += chunk;
    }
}

// The first and last column of a row's run of pixels; first > last when
// there are none.
struct Span {
    int first;
    int last;
};

// The columns whose pixel centres lie inside the ellipse with semi-axes a, b
// around (cx, cy), in the row of pixel centre py; kept within -1..width, so
// that huge ellipses convert to int safely.
Span EllipseSpan(double cx, double cy, double a, double b, double py, int width) {
    if (a <= 0 || b <= 0) return {1, 0};
    const double dy = (py - cy) / b;
    const double rest = 1.0 - dy * dy;
    if (rest < 0) return {1, 0};
    const double half = a * std::sqrt(rest);
    const double first = std::clamp(std::ceil(cx - half - 0.5), -1.0, static_cast<double>(width));
    const double last = std::clamp(std::floor(cx + half - 0.5), -1.0, static_cast<double>(width));
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void Picture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    FillPixels(pixels_.data(), pixels_.size(), PixelOf(0));
}

void Picture::Adopt(std::vector<std::uint32_t> pixels, int width, int height) {
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
}

void Picture::FillSpan(int y, int left, int right, std::uint32_t pixel) {
    if (y < 0 || y >= height_) return;
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left >= right) return;
    FillPixels(pixels_.data() + Index(left, y), static_cast<std::size_t>(right - left), pixel);
}

void Picture::Fill(int left, int top, int right, int bottom, TColor color) {
    const std::uint32_t pixel = PixelOf(color);
    const int first = std::max(top, 0);
    const int last = std::min(bottom, height_);
    for (int y = first; y < last; ++y) FillSpan(y, left, right, pixel);
}

void Picture::Ellipse(int left, int top, int right, int bottom, TColor fill, int penWidth) {
    if (right <= left || bottom <= top) return;
    // Computed in double: corners far outside the picture stay exact.
    const double a = (static_cast<double>(right) - left) / 2;
    const double b = (static_cast<double>(bottom) - top) / 2;
    const double cx = left + a;
    const double cy = top + b;
    const std::uint32_t outline = PixelOf(clBlack);
    const std::uint32_t inside = PixelOf(fill);
    const int first = std::max(top, 0);
    const int last = std::min(bottom, height_);
    for (int y = first; y < last; ++y) {
        const double py = y + 0.5;
        const Span outer = EllipseSpan(cx, cy, a, b, py, width_);
        if (outer.first > outer.last) continue;
        const Span inner = EllipseSpan(cx, cy, a - penWidth, b - penWidth, py, width_);
        if (inner.first > inner.last) {
            FillSpan(y, outer.first, outer.last + 1, outline);
            continue;
        }
        FillSpan(y, outer.first, inner.first, outline);
        FillSpan(y, inner.first, inner.last + 1, inside);
        FillSpan(y, inner.last + 1, outer.last + 1, outline);
    }
}

void Picture::Copy(const Picture& source, int sourceX, int sourceY, int width, int height, int x,
                   int y) {
    // Clipped against this picture; the source area always lies on the source.
    const int skipLeft = std::max(0, -x);
    const int skipTop = std::max(0, -y);
    const int columns = std::min(width, width_ - x) - skipLeft;
    const int rows = std::min(height, height_ - y) - skipTop;
    if (columns <= 0 || rows <= 0) return;
    for (int row = 0; row < rows; ++row) {
        const std::uint32_t* from =
            source.pixels_.data() + source.Index(sourceX + skipLeft, sourceY + skipTop + row);
        std::copy(from, from + columns, pixels_.data() + Index(x + skipLeft, y + skipTop + row));
    }
}
