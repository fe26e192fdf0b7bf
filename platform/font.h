#pragma once

#include <string>

#include "game/color.h"

// A font as the window's controls use it. PixelSize is the height of the
// characters in pixels without the line's leading.
struct TFont {
    std::string Name = "Liberation Sans";
    int PixelSize = 11;
    bool Bold = false;
    TColor Color = clBlack;
};
