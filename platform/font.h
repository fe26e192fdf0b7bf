#pragma once

#include <string>

#include "game/color.h"

// A font as the window's controls use it. PixelSize is the height of the
// characters in pixels without the line's leading, at 96 pixels per inch.
// The backend maps a face the system lacks to the nearest one it has.
struct TFont {
    std::string Name = "MS Sans Serif";
    int PixelSize = 11;
    bool Bold = false;
    TColor Color = clBlack;
};
