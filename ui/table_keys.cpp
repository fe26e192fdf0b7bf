#include "ui/table_keys.h"

#include <cstdlib>

#include "ui/table_items.h"

namespace {

// The item nearest to `column` in grid row `gridRow`, or -1 if the grid row
// has no item; the one to the left wins a tie.
int NearestInGridRow(int gridRow, int column, int itemCount, std::size_t rowCards,
                     const TableGeometry& table) {
    int best = -1;
    int bestDistance = 0;
    for (int item = 0; item < itemCount; ++item) {
        if (ItemGridRow(item, rowCards, table) != gridRow) continue;
        const int itemColumn = ItemGridColumn(item, rowCards, table);
        const int distance = std::abs(itemColumn - column);
        const bool leftOfBest = best >= 0 && itemColumn < ItemGridColumn(best, rowCards, table);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && leftOfBest)) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

int ItemInNextGridRow(int item, int step, int itemCount, std::size_t rowCards,
                      const TableGeometry& table) {
    const int column = ItemGridColumn(item, rowCards, table);
    const int lastGridRow = ItemGridRow(itemCount - 1, rowCards, table);
    for (int gridRow = ItemGridRow(item, rowCards, table) + step;
         gridRow >= 0 && gridRow <= lastGridRow; gridRow += step) {
        const int found = NearestInGridRow(gridRow, column, itemCount, rowCards, table);
        if (found >= 0) return found;
    }
    return item;
}

}  // namespace

int ItemAfterKey(TKey key, int item, std::size_t rowCards, bool hasPile,
                 const TableGeometry& table) {
    const int itemCount = static_cast<int>(rowCards) + (hasPile ? 1 : 0);
    if (itemCount == 0) return -1;
    if (item < 0 || item >= itemCount) item = itemCount - 1;
    switch (key) {
        case TKey::Left:
            return item > 0 ? item - 1 : item;
        case TKey::Right:
            return item + 1 < itemCount ? item + 1 : item;
        case TKey::Up:
            return ItemInNextGridRow(item, -1, itemCount, rowCards, table);
        case TKey::Down:
            return ItemInNextGridRow(item, +1, itemCount, rowCards, table);
        case TKey::Home:
            return 0;
        case TKey::End:
            return itemCount - 1;
        case TKey::Enter:
        case TKey::Space:
            return item;
    }
    return item;
}
