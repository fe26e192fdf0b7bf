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

// The two ways of laying out the table. Landscape is the table above, nine
// cards to a grid row, on every desktop and wherever the screen is wider
// than tall. Portrait is the same row in the same order, six cards to a
// grid row in six grid rows, for a screen taller than wide (a phone held
// upright): its pile, its deck rectangle and its margins stand to the
// grid's last place as the landscape table's do, and its client area is
// that much narrower and taller.
enum class TableLayout { Landscape, Portrait };

struct TableGeometry {
    TableLayout layout;
    int clientWidth;
    int clientHeight;
    int cardsPerGridRow;
    int pileLeft;
    int pileTop;
    TRect deckRect;
};

inline constexpr TableGeometry kLandscapeTable{TableLayout::Landscape,
                                               kClientWidth,
                                               kClientHeight,
                                               kCardsPerGridRow,
                                               kPileLeft,
                                               kPileTop,
                                               kDeckRect};

namespace table_geometry_detail {
// How the landscape table's pile, deck rectangle and right and bottom
// margins (with the status bar) stand off the grid's last place, that of
// card 35.
inline constexpr int kLandscapeLastLeft = kColumnPitch * (kCardsPerGridRow - 1) + kTableMargin;
inline constexpr int kLandscapeLastTop = kGridRowPitch * (36 / kCardsPerGridRow - 1) + kTableMargin;
inline constexpr int kPortraitColumns = 6;
inline constexpr int kPortraitPileLeft =
    kColumnPitch * (kPortraitColumns - 1) + kTableMargin + (kPileLeft - kLandscapeLastLeft);
inline constexpr int kPortraitPileTop =
    kGridRowPitch * (36 / kPortraitColumns - 1) + kTableMargin + (kPileTop - kLandscapeLastTop);
inline constexpr int kPortraitWidth = kPortraitPileLeft + (kClientWidth - kPileLeft);
}  // namespace table_geometry_detail

inline constexpr TableGeometry kPortraitTable{
    TableLayout::Portrait,
    table_geometry_detail::kPortraitWidth,
    table_geometry_detail::kPortraitPileTop + (kClientHeight - kPileTop),
    table_geometry_detail::kPortraitColumns,
    table_geometry_detail::kPortraitPileLeft,
    table_geometry_detail::kPortraitPileTop,
    TRect{table_geometry_detail::kPortraitPileLeft - (kPileLeft - kDeckRect.Left),
          table_geometry_detail::kPortraitPileTop - (kPileTop - kDeckRect.Top),
          table_geometry_detail::kPortraitPileLeft - (kPileLeft - kDeckRect.Right),
          table_geometry_detail::kPortraitPileTop - (kPileTop - kDeckRect.Bottom)}};

// The table's layout for a screen: upright only where the platform asks for
// it (a page whose viewport is taller than wide); the layout's geometry.
constexpr TableLayout TableLayoutFor(bool uprightScreen) {
    return uprightScreen ? TableLayout::Portrait : TableLayout::Landscape;
}
constexpr const TableGeometry& GeometryOf(TableLayout layout) {
    return layout == TableLayout::Portrait ? kPortraitTable : kLandscapeTable;
}

constexpr int CardLeft(int index, const TableGeometry& table = kLandscapeTable) {
    return kColumnPitch * (index % table.cardsPerGridRow) + kTableMargin;
}
constexpr int CardTop(int index, const TableGeometry& table = kLandscapeTable) {
    return kGridRowPitch * (index / table.cardsPerGridRow) + kTableMargin;
}

constexpr int PileLeft(int index, const TableGeometry& table = kLandscapeTable) {
    return table.pileLeft + index / kPileCardsPerStep;
}
constexpr int PileTop(int index, const TableGeometry& table = kLandscapeTable) {
    return table.pileTop + index / kPileCardsPerStep;
}

// The hit area of card `index` of the row: one pixel wider and taller than
// its image, every edge included.
constexpr TRect CardRect(int index, const TableGeometry& table = kLandscapeTable) {
    const int left = CardLeft(index, table);
    const int top = CardTop(index, table);
    return TRect{left, top, left + kCardWidth, top + kCardHeight};
}

// True when (x, y) lies in the rectangle, all four edges included.
constexpr bool PointInRect(const TRect& rect, std::int32_t x, std::int32_t y) {
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}
