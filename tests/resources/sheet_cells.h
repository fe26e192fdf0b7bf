#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <vector>

#include "platform/card_sheet.h"

// Helpers to look at the cells of a card sheet drawn at `scale` device
// pixels per logical pixel, in device pixels of the sheet.

inline QImage SheetCell(const QImage& sheet, int index, double scale) {
    const TRect cell = SheetCell(index, scale);
    return sheet.copy(QRect(cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top));
}

// The one-pixel frame is this many device pixels wide at `scale`.
inline int FrameThickness(double scale) {
    return static_cast<int>(std::lround(scale));
}

// The pixels of the squares of `thickness` at the unit offsets (ux, uy) from
// every corner of a `width` x `height` cell, counted inwards.
inline std::vector<QPoint> CornerSquares(int width, int height, int thickness,
                                         std::initializer_list<QPoint> offsets) {
    std::vector<QPoint> pixels;
    for (const QPoint& offset : offsets) {
        for (int dy = 0; dy < thickness; ++dy) {
            for (int dx = 0; dx < thickness; ++dx) {
                const int x = offset.x() * thickness + dx;
                const int y = offset.y() * thickness + dy;
                pixels.emplace_back(x, y);
                pixels.emplace_back(width - 1 - x, y);
                pixels.emplace_back(x, height - 1 - y);
                pixels.emplace_back(width - 1 - x, height - 1 - y);
            }
        }
    }
    return pixels;
}

// The corner pixel and its two neighbours along the edges, at all four corners.
inline std::vector<QPoint> CornerCutPixels(int width, int height, int thickness) {
    return CornerSquares(width, height, thickness, {{0, 0}, {1, 0}, {0, 1}});
}

// The frame: the bands along the four edges between the cuts and the
// diagonal step inside each cut.
inline std::vector<QPoint> FramePixels(int width, int height, int thickness) {
    std::vector<QPoint> pixels = CornerSquares(width, height, thickness, {{1, 1}});
    for (int band = 0; band < thickness; ++band) {
        for (int x = 2 * thickness; x < width - 2 * thickness; ++x) {
            pixels.emplace_back(x, band);
            pixels.emplace_back(x, height - 1 - band);
        }
        for (int y = 2 * thickness; y < height - 2 * thickness; ++y) {
            pixels.emplace_back(band, y);
            pixels.emplace_back(width - 1 - band, y);
        }
    }
    return pixels;
}

// How many of `pixels` of `cell` differ from `colour`.
inline int CountOther(const QImage& cell, const std::vector<QPoint>& pixels, const QColor& colour) {
    int other = 0;
    for (const QPoint& pixel : pixels) {
        other += cell.pixelColor(pixel).rgb() != colour.rgb() ? 1 : 0;
    }
    return other;
}
