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
    const int outerLeft = card.Left - offset - kCueRingWidth;
    const int outerTop = card.Top - offset - kCueRingWidth;
    const int outerRight = card.Right + offset + kCueRingWidth;
    const int outerBottom = card.Bottom + offset + kCueRingWidth;
    const int innerLeft = card.Left - offset;
    const int innerRight = card.Right + offset;
    return {TRect{outerLeft, outerTop, outerRight, outerTop + kCueRingWidth},
            TRect{outerLeft, outerBottom - kCueRingWidth, outerRight, outerBottom},
            TRect{outerLeft, outerTop + kCueRingWidth, innerLeft, outerBottom - kCueRingWidth},
            TRect{innerRight, outerTop + kCueRingWidth, outerRight, outerBottom - kCueRingWidth}};
}

int CardCountOf(std::size_t cards) {
    return static_cast<int>(cards);
}

}  // namespace

int TableItemCount(std::size_t rowCards, std::size_t deckCards) {
    return CardCountOf(rowCards) + (deckCards > 0 ? 1 : 0);
}

TRect ItemBounds(int item, std::size_t rowCards, std::size_t deckCards,
                 const TableGeometry& table) {
    if (!IsPileItem(item, rowCards)) {
        return TRect{CardLeft(item, table), CardTop(item, table),
                     CardLeft(item, table) + kCardWidth, CardTop(item, table) + kCardHeight};
    }
    const int top = CardCountOf(deckCards) - 1;
    return TRect{PileLeft(0, table), PileTop(0, table), PileLeft(top, table) + kCardWidth,
                 PileTop(top, table) + kCardHeight};
}

int ItemGridRow(int item, std::size_t rowCards, const TableGeometry& table) {
    return (IsPileItem(item, rowCards) ? kPileGridPlace : item) / table.cardsPerGridRow;
}

int ItemGridColumn(int item, std::size_t rowCards, const TableGeometry& table) {
    return (IsPileItem(item, rowCards) ? kPileGridPlace : item) % table.cardsPerGridRow;
}

ClientPoint ItemCentre(int item, std::size_t rowCards, std::size_t deckCards,
                       const TableGeometry& table) {
    const TRect bounds = ItemBounds(item, rowCards, deckCards, table);
    return ClientPoint{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
}

int ItemAt(int x, int y, std::size_t rowCards, std::size_t deckCards, const TableGeometry& table) {
    if (PointInRect(table.deckRect, x, y)) return deckCards > 0 ? CardCountOf(rowCards) : -1;
    for (int i = 0; i < CardCountOf(rowCards); ++i) {
        if (PointInRect(CardRect(i, table), x, y)) return i;
    }
    return -1;
}

std::vector<TAccessibleItem> AccessibleItems(const std::vector<Card>& row, std::size_t deckCards,
                                             const TableGeometry& table) {
    std::vector<TAccessibleItem> items;
    const int count = TableItemCount(row.size(), deckCards);
    items.reserve(static_cast<std::size_t>(count));
    for (int item = 0; item < count; ++item) {
        TAccessibleItem accessible;
        if (IsPileItem(item, row.size())) {
            accessible.id = kPileItemId;
            accessible.name = "колода, " + CardCount(deckCards);
            accessible.role = TAccessibleRole::Button;
        } else {
            const Card card = row[static_cast<std::size_t>(item)];
            accessible.id = CardImageIndex(card);
            accessible.name = CardName(card) + ", " + std::to_string(item + 1) + " из " +
                              std::to_string(row.size());
            accessible.role = TAccessibleRole::ListItem;
        }
        accessible.bounds = ItemBounds(item, row.size(), deckCards, table);
        accessible.gridRow = ItemGridRow(item, row.size(), table);
        accessible.gridColumn = ItemGridColumn(item, row.size(), table);
        items.push_back(std::move(accessible));
    }
    return items;
}

TRect CueCardBounds(int item, std::size_t rowCards, std::size_t deckCards,
                    const TableGeometry& table) {
    const TRect bounds = ItemBounds(item, rowCards, deckCards, table);
    return TRect{bounds.Right - kCardWidth, bounds.Bottom - kCardHeight, bounds.Right,
                 bounds.Bottom};
}

std::array<FocusCueRing, 2> FocusCueRings(const TRect& cardBounds) {
    return {FocusCueRing{RingBars(cardBounds, 0), kCueLight},
            FocusCueRing{RingBars(cardBounds, kCueRingWidth), kCueDark}};
}
