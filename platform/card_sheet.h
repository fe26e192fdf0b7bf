#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/card_size.h"
#include "platform/rect.h"

// What every backend knows of the card sheets behind TImageList: at which
// scales they are drawn, which one suits a screen, where an image lies on
// it, how a sheet is fitted to a screen between those scales, and the errors
// for a sheet that cannot serve.
//
// A card at a device pixel ratio r is round(71 r) x round(96 r) device
// pixels, copied one to one from a sheet whose cells have that size, with
// its top left corner where the logical point lands.

// The scales, in device pixels per logical pixel, that the card art is
// drawn at: 100 %, 125 %, 150 %, 175 %, 200 % and 300 % (a phone's ratio,
// and a table grown to fill a large screen).
inline constexpr std::array<double, 6> kSheetScales{1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

// The width and height of one card in device pixels at `ratio`, rounded to
// the nearest (halves up), as the window rounds its coordinates.
inline int CardWidthAt(double ratio) {
    return static_cast<int>(std::lround(kCardWidth * ratio));
}
inline int CardHeightAt(double ratio) {
    return static_cast<int>(std::lround(kCardHeight * ratio));
}

// Whether cards at these two ratios have the same size in device pixels.
inline bool SameCardSize(double first, double second) {
    return CardWidthAt(first) == CardWidthAt(second) && CardHeightAt(first) == CardHeightAt(second);
}

// The embedded file of the sheet drawn at `scale`: cards.png, cards@1.25x.png,
// cards@1.5x.png, cards@1.75x.png, cards@2x.png, cards@3x.png.
inline std::string SheetFileName(double scale) {
    // In whole hundredths, as a locale's decimal comma must not reach the name.
    const long hundredths = std::lround(scale * 100);
    if (hundredths == 100) return "cards.png";
    std::string number = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
        if (fraction.back() == '0') fraction.pop_back();
        number += "." + fraction;
    }
    return "cards@" + number + "x.png";
}

// The drawn sheet that serves a screen of this device pixel ratio: the one
// whose cards have the ratio's size, else the smallest drawn larger (shrunk
// to the ratio once), else the largest (enlarged once).
double SheetScaleFor(double devicePixelRatio);

// The cell of image `index` in pixels of the sheet at `scale`; throws the
// layer's Exception for an index that names no image.
TRect SheetCell(int index, double scale);

// Throws the layer's Exception unless a `width` x `height` picture is the
// sheet at `scale`; `source` names it.
void CheckSheetSize(int width, int height, double scale, const std::string& source);

// The message for a sheet that could not be read from `source`, and why.
std::string UnreadableSheetMessage(const std::string& source, const std::string& reason,
                                   double scale);

// A picture as plain pixels, row by row from the top, 0x00RRGGBB.
struct SheetPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The sheet for `ratio` made from `drawn`, the sheet drawn at `scale`: each
// cell on its own resampled to the ratio's card size by area averaging, so
// no cell bleeds into its neighbour. Done once per ratio, never per card.
SheetPixels FitSheet(const SheetPixels& drawn, double scale, double ratio);
