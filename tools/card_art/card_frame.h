#pragma once

#include <QColor>

class QImage;

// Draws the one-pixel frame (`thickness` device pixels wide) round the edge
// of a card picture and cuts each corner with a one-pixel diagonal step: the
// corner pixel and its two neighbours along the edges turn white and the
// pixel diagonally inside takes the frame colour (each a square of
// `thickness` device pixels).
void FrameCard(QImage& card, int thickness, const QColor& frame);
