#pragma once

#include "platform/canvas.h"
#include "platform/win32/ellipse_stamps.h"

// The canvas's own state: the fireworks draw thousands of small ellipses a
// frame, and stamping them gives GDI's pixels many times faster.
class TCanvas::Native {
public:
    EllipseStamps ellipses;
};
