#pragma once

#include "platform/canvas.h"
#include "platform/qt/ellipse_cache.h"

// The Qt canvas's own state: the fireworks draw thousands of small ellipses
// a frame, and stamping them gives the same pixels several times faster.
class TCanvas::Native {
public:
    EllipseCache ellipses;
};
