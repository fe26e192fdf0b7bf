#include "ui/table_focus.h"

#include <algorithm>

int TableFocus::Item(const std::vector<Card>& row, std::size_t deckCards) const {
    const int rowCards = static_cast<int>(row.size());
    if (card_) {
        const auto found = std::find(row.begin(), row.end(), *card_);
        if (found != row.end()) return static_cast<int>(found - row.begin());
    }
    if (deckCards > 0) return rowCards;
    return rowCards - 1;
}

void TableFocus::SetItem(int item, const std::vector<Card>& row, std::size_t deckCards) {
    const int rowCards = static_cast<int>(row.size());
    if (item >= 0 && item < rowCards) {
        card_ = row[static_cast<std::size_t>(item)];
    } else if (item == rowCards && deckCards > 0) {
        card_.reset();
    }
}

void TableFocus::Settle(const std::vector<Card>& row, std::size_t deckCards) {
    SetItem(Item(row, deckCards), row, deckCards);
}
