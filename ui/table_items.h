#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/card.h"
#include "game/color.h"
#include "platform/accessible_item.h"
#include "platform/rect.h"
#include "ui/table_geometry.h"

// The items a keyboard and a screen reader find on the table: the cards of
// the row in row order, then the pile while the deck has cards. Item i < n
// is card i of a row of n cards; item n is the pile.

struct ClientPoint {
    int x = 0;
    int y = 0;
};

// The pile's id; a card's id is its image index, 0..35.
inline constexpr int kPileItemId = kCardCount;

// The table's name for a screen reader.
inline constexpr char kTableAccessibleName[] = "Ряд карт";

// The table as the keyboard and screen readers see it: the row, and the deck
// by its count.
struct TableItems {
    const std::vector<Card>& row;
    std::size_t deckCards = 0;

    std::size_t RowCards() const { return row.size(); }
    bool HasPile() const { return deckCards > 0; }
    int Count() const { return PileItem() + (HasPile() ? 1 : 0); }
    bool IsCard(int item) const { return item >= 0 && item < static_cast<int>(row.size()); }
    // The pile's place, after the last card.
    int PileItem() const { return static_cast<int>(row.size()); }
    bool IsPile(int item) const { return HasPile() && item == PileItem(); }
    // The pile, or the last card once the deck is empty (-1 for no items).
    int LastItem() const { return Count() - 1; }
};

// Where the item is drawn: a card's image, or the pile from its bottom card's
// top left corner to its top card's bottom right one.
TRect ItemBounds(int item, const TableItems& items,
                 const TableGeometry& geometry = kLandscapeTable);

// The item's place in the row's grid of the layout's cards to a grid row
// (nine across a landscape table). The pile lies where the grid's last
// place, that of card 35, would be.
int ItemGridRow(int item, const TableItems& items, const TableGeometry& geometry = kLandscapeTable);
int ItemGridColumn(int item, const TableItems& items,
                   const TableGeometry& geometry = kLandscapeTable);

// The middle of the item's bounds: a left release there acts on the item.
ClientPoint ItemCentre(int item, const TableItems& items,
                       const TableGeometry& geometry = kLandscapeTable);

// The item that a left release at (x, y) lands on, or -1: the pile where the
// release draws from the deck, else the first card whose rectangle holds the
// point, as the table view finds them.
int ItemAt(int x, int y, const TableItems& items, const TableGeometry& geometry = kLandscapeTable);

// The items with their names ("дама бубён, 7 из 20", "колода, 15 карт"),
// roles, places and ids.
std::vector<TAccessibleItem> AccessibleItems(const TableItems& items,
                                             const TableGeometry& geometry = kLandscapeTable);

// The card the focus cue goes around: the item's card, or the pile's top card.
TRect CueCardBounds(int item, const TableItems& items,
                    const TableGeometry& geometry = kLandscapeTable);

// One ring of the focus cue: four bars (top, bottom, left, right) to fill
// with one colour.
struct FocusCueRing {
    std::array<TRect, 4> bars;
    TColor color;
};

// The focus cue: two rings in the gap between cards, each two pixels wide, a
// light one against the card's edge and a dark one around it. Wherever one
// meets a background like itself (the black sides of the pile, the white of
// a card, the green) the other stands out from it, and the two stand out
// from each other.
std::array<FocusCueRing, 2> FocusCueRings(const TRect& cardBounds);
