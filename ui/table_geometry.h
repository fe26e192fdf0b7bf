#pragma once

#include <cstdint>

#include "platform/card_size.h"
#include "platform/rect.h"

// Where the table view draws cards and looks for clicks, in pixels of the
// client area.

inline constexpr int kClientWidth = 704;
inline constexpr int kClientHeight = 444;

// The row is laid out in a grid, nine cards to a grid row.
inline constexpr int kCardsPerGridRow = 9;
inline constexpr int kColumnPitch = 76;
inline constexpr int kGridRowPitch = 101;
inline constexpr int kTableMargin = 6;

// Card j of the deck (0 at the bottom) lies one pixel right and one down of
// the bottom card for every three cards below it.
inline constexpr int kPileLeft = 619;
inline constexpr int kPileTop = 314;
inline constexpr int kPileCardsPerStep = 3;

// Clicks here draw from the deck, wherever the pile happens to end.
inline constexpr TRect kDeckRect{613, 308, 684, 404};

constexpr int CardLeft(int index) {
    return kColumnPitch * (index % kCardsPerGridRow) + kTableMargin;
}
constexpr int CardTop(int index) {
    return kGridRowPitch * (index / kCardsPerGridRow) + kTableMargin;
}

constexpr int PileLeft(int index) {
    return kPileLeft + index / kPileCardsPerStep;
}
constexpr int PileTop(int index) {
    return kPileTop + index / kPileCardsPerStep;
}

// The hit area of card `index` of the row: one pixel wider and taller than
// its image, every edge included.
constexpr TRect CardRect(int index) {
    const int left = CardLeft(index);
    const int top = CardTop(index);
    return TRect{left, top, left + kCardWidth, top + kCardHeight};
}

// True when (x, y) lies in the rectangle, all four edges included.
constexpr bool PointInRect(const TRect& rect, std::int32_t x, std::int32_t y) {
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}
