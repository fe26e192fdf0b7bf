#pragma once

#include <QImage>

class IndexFont;

// One image of the set (0..35 faces, 36..42 backs) at scale device pixels
// per logical pixel (one of kSheetScales), opaque, round(71 scale) x
// round(96 scale) pixels.
QImage RenderCardImage(int index, double scale, const IndexFont& font);

// The 4 x 11 sheet of all images at the given scale; the unused last cell is black.
QImage RenderSheet(double scale, const IndexFont& font);
