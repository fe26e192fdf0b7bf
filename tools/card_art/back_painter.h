#pragma once

class QPainter;

inline constexpr int kBackDesignCount = 7;

// Paints the picture of card back 1..7 over the whole card in logical
// pixels; the frame is added afterwards.
void PaintBack(QPainter& painter, int back);
