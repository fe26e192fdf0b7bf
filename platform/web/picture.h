#pragma once

#include <cstdint>
#include <vector>

#include "game/color.h"

// A picture in device pixels, laid out as the canvas's ImageData wants it:
// rows of RGBA bytes, which is one little-endian 32-bit value a pixel.
// Rectangles are in device pixels, right and bottom excluded, and clipped
// at the picture's edges.
class Picture {
public:
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    std::uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }

    void Fill(int left, int top, int right, int bottom, TColor color);
    // The ellipse inscribed in the area, filled with `fill` and outlined in
    // black `penWidth` pixels wide inside the area.
    void Ellipse(int left, int top, int right, int bottom, TColor fill, int penWidth);
    // Copies `width` x `height` pixels of `source` (rows of `sourceWidth`)
    // from (sourceX, sourceY) to (x, y).
    void Copy(const Picture& source, int sourceX, int sourceY, int width, int height, int x, int y);

    // The picture's pixel of a colour: opaque, red in the low byte.
    static std::uint32_t PixelOf(TColor color) { return (color & 0xFFFFFFu) | 0xFF000000u; }

    // Takes `pixels` (RGBA rows) as the picture.
    void Adopt(std::vector<std::uint32_t> pixels, int width, int height);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void FillSpan(int y, int left, int right, std::uint32_t pixel);

    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};
