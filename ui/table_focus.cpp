/*
 * Works out the focused index afresh from the remembered card; no card, or one that has left the
 * row, gives the table's last item.
 */
#include "ui/table_focus.h"

#include <algorithm>
#include <cstddef>

int TableFocus::Item(const TableItems& table) const {
    if (card_) {
        const auto found = std::find(table.row.begin(), table.row.end(), *card_);
        if (found != table.row.end()) return static_cast<int>(found - table.row.begin());
    }
    return table.LastItem();
}

void TableFocus::SetItem(int item, const TableItems& table) {
    if (table.IsCard(item)) {
        card_ = table.row[static_cast<std::size_t>(item)];
    } else if (table.IsPile(item)) {
        card_.reset();
    }
}

void TableFocus::Settle(const TableItems& table) {
    // Storing the fallback pins the focus to that card; otherwise it would slide to whichever card
    // is last next.
    SetItem(Item(table), table);
}
