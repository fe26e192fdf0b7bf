/*
 * Turns an item index into what drawing, input and screen readers need: bounds, grid place,
 * centre, accessible entry and focus cue. The functions keep no state and take the table and its
 * geometry from the caller, so one call must not mix an index from one table with the items of
 * another. ItemBounds is the base for the centre, the accessible bounds and the cue, while ItemAt
 * goes the other way, from a point to an index.
 */
#include "ui/table_items.h"

#include <string>

#include "ui/card_names.h"

namespace {

// The grid place of card 35, the last the row can take, where the pile lies.
constexpr int kPileGridPlace = kCardCount - 1;

// Each ring of the focus cue is this wide; the light one lies against the
// card, the dark one outside it, and the gap's last pixel stays the table's.
constexpr int kCueRingWidth = 2;
constexpr TColor kCueDark = clBlack;
constexpr TColor kCueLight = clWhite;

// The ring from `offset` to `offset` + kCueRingWidth off the card's edges.
std::array<TRect, 4> RingBars(const TRect& card, int offset) {
    // For card 1 of the row, whose left edge is 82, offset 0 gives a left bar from 80 to 82 and
    // offset 2 one from 78 to 80, so the two rings touch without overlapping.
    const int outerLeft = card.Left - offset - kCueRingWidth;
    const int outerTop = card.Top - offset - kCueRingWidth;
    const int outerRight = card.Right + offset + kCueRingWidth;
    const int outerBottom = card.Bottom + offset + kCueRingWidth;
    const int innerLeft = card.Left - offset;
    const int innerRight = card.Right + offset;
    // The top and bottom bars run the full width and take the corners; the side bars fit between
    // them.
    return {TRect{outerLeft, outerTop, outerRight, outerTop + kCueRingWidth},
            TRect{outerLeft, outerBottom - kCueRingWidth, outerRight, outerBottom},
            TRect{outerLeft, outerTop + kCueRingWidth, innerLeft, outerBottom - kCueRingWidth},
            TRect{innerRight, outerTop + kCueRingWidth, outerRight, outerBottom - kCueRingWidth}};
}

}  // namespace

TRect ItemBounds(int item, const TableItems& items, const TableGeometry& geometry) {
    if (item != items.PileItem()) {
        return TRect{CardLeft(item, geometry), CardTop(item, geometry),
                     CardLeft(item, geometry) + kCardWidth, CardTop(item, geometry) + kCardHeight};
    }
    // With 15 cards the top one has index 14 and lies 14 / 3 = 4 pixels right and down, at (623,
    // 318) on the landscape table. An empty deck gives -1, which divides to 0, so the bounds are
    // then one card at the pile's base.
    const int top = static_cast<int>(items.deckCards) - 1;
    return TRect{PileLeft(0, geometry), PileTop(0, geometry), PileLeft(top, geometry) + kCardWidth,
                 PileTop(top, geometry) + kCardHeight};
}

int ItemGridRow(int item, const TableItems& items, const TableGeometry& geometry) {
    // Place 35 is row 3, column 8 with nine cards across, and row 5, column 5 with six. The deck's
    // count is not looked at, so the place can be asked for once the deck is empty too.
    return (item == items.PileItem() ? kPileGridPlace : item) / geometry.cardsPerGridRow;
}

int ItemGridColumn(int item, const TableItems& items, const TableGeometry& geometry) {
    return (item == items.PileItem() ? kPileGridPlace : item) % geometry.cardsPerGridRow;
}

ClientPoint ItemCentre(int item, const TableItems& items, const TableGeometry& geometry) {
    const TRect bounds = ItemBounds(item, items, geometry);
    return ClientPoint{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
}

int ItemAt(int x, int y, const TableItems& items, const TableGeometry& geometry) {
    // The deck rectangle is tested before the cards and settles the answer: with no pile left, a
    // point in it gives -1 and the row is not searched.
    if (PointInRect(geometry.deckRect, x, y)) return items.HasPile() ? items.PileItem() : -1;
    for (int i = 0; i < static_cast<int>(items.RowCards()); ++i) {
        if (PointInRect(CardRect(i, geometry), x, y)) return i;
    }
    return -1;
}

std::vector<TAccessibleItem> AccessibleItems(const TableItems& items,
                                             const TableGeometry& geometry) {
    std::vector<TAccessibleItem> accessibleItems;
    const int count = items.Count();
    accessibleItems.reserve(static_cast<std::size_t>(count));
    for (int item = 0; item < count; ++item) {
        TAccessibleItem accessible;
        if (item == items.PileItem()) {
            accessible.id = kPileItemId;
            accessible.name = "колода, " + CardCount(items.deckCards);
            accessible.role = TAccessibleRole::Button;
        } else {
            const Card card = items.row[static_cast<std::size_t>(item)];
            // The id belongs to the card and not to its place, so it stays the same when a removal
            // moves the card left.
            accessible.id = CardImageIndex(card);
            accessible.name = CardName(card) + ", " + std::to_string(item + 1) + " из " +
                              std::to_string(items.RowCards());
            accessible.role = TAccessibleRole::ListItem;
        }
        accessible.bounds = ItemBounds(item, items, geometry);
        accessible.gridRow = ItemGridRow(item, items, geometry);
        accessible.gridColumn = ItemGridColumn(item, items, geometry);
        accessibleItems.push_back(std::move(accessible));
    }
    return accessibleItems;
}

TRect CueCardBounds(int item, const TableItems& items, const TableGeometry& geometry) {
    const TRect bounds = ItemBounds(item, items, geometry);
    // Measured back from the bottom right corner. For a card this is its whole bounds; for a pile
    // of 15 it leaves out the 4 pixels of lower cards showing at the left and top.
    return TRect{bounds.Right - kCardWidth, bounds.Bottom - kCardHeight, bounds.Right,
                 bounds.Bottom};
}

std::array<FocusCueRing, 2> FocusCueRings(const TRect& cardBounds) {
    return {FocusCueRing{RingBars(cardBounds, 0), kCueLight},
            FocusCueRing{RingBars(cardBounds, kCueRingWidth), kCueDark}};
}
