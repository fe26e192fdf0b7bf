#pragma once

class QPainter;

// Paints the court panel of a king (rank 1), queen (2) or jack (3) in
// logical pixels: a black-framed panel holding a two-ended figure coloured
// for its suit, the lower half the upper one turned half a turn.
void PaintCourt(QPainter& painter, int suit, int rank);
