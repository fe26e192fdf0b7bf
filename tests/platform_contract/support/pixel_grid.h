#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/color.h"

// A picture as colours, row by row: what a window test reads back from the
// screen, from a form's own picture or from a drawing of the card images.
class PixelGrid {
public:
    PixelGrid(int width, int height, std::vector<TColor> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A point outside the picture is an error of the test, not a colour.
    TColor At(int x, int y) const {
        if (x < 0 || x >= width_ || y < 0 || y >= height_) {
            throw std::out_of_range("no pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") in a picture of " + std::to_string(width_) + " x " +
                                    std::to_string(height_));
        }
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }

    // The part of `width` x `height` with its top left corner at (left, top).
    PixelGrid Part(int left, int top, int width, int height) const {
        std::vector<TColor> part;
        part.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) part.push_back(At(x, y));
        }
        return PixelGrid(width, height, std::move(part));
    }

    // Pixels of `color` in the part of `width` x `height` at (left, top).
    int Count(TColor color, int left, int top, int width, int height) const {
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) count += At(x, y) == color;
        }
        return count;
    }

    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;

private:
    int width_;
    int height_;
    std::vector<TColor> pixels_;
};
