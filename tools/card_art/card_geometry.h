#pragma once

#include "platform/card_size.h"

// Layout of a card picture in logical pixels (the 1x sheet's pixels). The 2x
// sheet draws the same shapes with the painter scaled by two.
namespace card_geometry {

using ::kCardHeight;
using ::kCardWidth;
inline constexpr double kCentreX = kCardWidth / 2.0;
inline constexpr double kCentreY = kCardHeight / 2.0;

// The sheets: four cells to a row, eleven rows, the last cell unused.
inline constexpr int kSheetColumns = 4;
inline constexpr int kSheetRows = 11;

// Corner index: a column of glyphs and a small pip left of the centre pips.
inline constexpr double kIndexCentreX = 7.5;
inline constexpr double kIndexTop = 4.0;
inline constexpr double kIndexCapHeight = 9.0;
inline constexpr double kIndexMaxWidth = 11.0;
inline constexpr double kCornerPipWidth = 7.0;
inline constexpr double kCornerPipHeight = 8.0;
inline constexpr double kCornerPipTop = 16.0;

// Centre pips of six to ten: odd width and even height keep their edges on
// the pixel grid with centres at x + 0.5 and whole y.
inline constexpr double kPipWidth = 11.0;
inline constexpr double kPipHeight = 12.0;
inline constexpr double kPipColumnLeft = 22.5;
inline constexpr double kPipColumnRight = 48.5;
inline constexpr double kPipRowTop = 17.0;
inline constexpr double kPipRowBottom = kCardHeight - kPipRowTop;

// The ace's single pip.
inline constexpr double kAcePipWidth = 29.0;
inline constexpr double kAcePipHeight = 32.0;

// The court panel: its border runs on pixel columns 14 and 56, rows 10 and 85.
inline constexpr double kPanelLeft = 14.0;
inline constexpr double kPanelTop = 10.0;
inline constexpr double kPanelRight = kCardWidth - kPanelLeft;
inline constexpr double kPanelBottom = kCardHeight - kPanelTop;

}  // namespace card_geometry
