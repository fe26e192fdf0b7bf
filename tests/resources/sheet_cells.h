#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "platform/image_list.h"

// Helpers to look at the cells of a card sheet drawn at scale device pixels
// per logical pixel.

inline QRect SheetCellRect(int index, int scale) {
    return {(index % TImageList::kSheetColumns) * TImageList::kImageWidth * scale,
            (index / TImageList::kSheetColumns) * TImageList::kImageHeight * scale,
            TImageList::kImageWidth * scale, TImageList::kImageHeight * scale};
}

inline QImage SheetCell(const QImage& sheet, int index, int scale) {
    return sheet.copy(SheetCellRect(index, scale));
}

// True when every device pixel of the logical pixel `at` has the colour.
inline bool LogicalPixelIs(const QImage& cell, int scale, QPoint at, QColor colour) {
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            if (cell.pixelColor(at.x() * scale + dx, at.y() * scale + dy).rgb() != colour.rgb()) {
                return false;
            }
        }
    }
    return true;
}

// The corner pixel and its two neighbours along the edges, at all four corners.
inline std::vector<QPoint> CornerCutPixels() {
    constexpr int kRight = TImageList::kImageWidth - 1;
    constexpr int kBottom = TImageList::kImageHeight - 1;
    return {{0, 0},
            {1, 0},
            {0, 1},
            {kRight, 0},
            {kRight - 1, 0},
            {kRight, 1},
            {0, kBottom},
            {1, kBottom},
            {0, kBottom - 1},
            {kRight, kBottom},
            {kRight - 1, kBottom},
            {kRight, kBottom - 1}};
}

// The one-pixel frame: the four edges between the cuts and the diagonal
// step inside each cut.
inline std::vector<QPoint> FramePixels() {
    constexpr int kRight = TImageList::kImageWidth - 1;
    constexpr int kBottom = TImageList::kImageHeight - 1;
    std::vector<QPoint> pixels = {
        {1, 1}, {kRight - 1, 1}, {1, kBottom - 1}, {kRight - 1, kBottom - 1}};
    for (int x = 2; x <= kRight - 2; ++x) {
        pixels.emplace_back(x, 0);
        pixels.emplace_back(x, kBottom);
    }
    for (int y = 2; y <= kBottom - 2; ++y) {
        pixels.emplace_back(0, y);
        pixels.emplace_back(kRight, y);
    }
    return pixels;
}
