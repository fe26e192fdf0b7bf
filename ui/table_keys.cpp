/*
 * Works out which item the focus goes to after a key, from the items and the geometry alone,
 * keeping no state. Left, Right, Home and End are index arithmetic. Up and Down walk the grid rows
 * in one direction and take the closest item of the first grid row that has one.
 */
#include "ui/table_keys.h"

#include <cstdlib>

namespace {

// The item nearest to `column` in grid row `gridRow`, or -1 if the grid row
// has no item; the one to the left wins a tie.
int NearestInGridRow(int gridRow, int column, const TableItems& items,
                     const TableGeometry& geometry) {
    int best = -1;
    int bestDistance = 0;
    for (int item = 0; item < items.Count(); ++item) {
        if (ItemGridRow(item, items, geometry) != gridRow) continue;
        const int itemColumn = ItemGridColumn(item, items, geometry);
        const int distance = std::abs(itemColumn - column);
        // Item order need not follow columns, so ties are settled explicitly: from column 5, items
        // in columns 4 and 6 are both 1 away, and column 4 wins whichever comes first.
        const bool leftOfBest = best >= 0 && itemColumn < ItemGridColumn(best, items, geometry);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && leftOfBest)) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

int ItemInNextGridRow(int item, int step, const TableItems& items, const TableGeometry& geometry) {
    const int column = ItemGridColumn(item, items, geometry);
    // The last item's grid row bounds the walk downwards; 0 bounds it upwards.
    const int lastGridRow = ItemGridRow(items.LastItem(), items, geometry);
    for (int gridRow = ItemGridRow(item, items, geometry) + step;
         gridRow >= 0 && gridRow <= lastGridRow; gridRow += step) {
        const int found = NearestInGridRow(gridRow, column, items, geometry);
        if (found >= 0) return found;
    }
    return item;
}

}  // namespace

int ItemAfterKey(TKey key, int item, const TableItems& items, const TableGeometry& geometry) {
    const int itemCount = items.Count();
    if (itemCount == 0) return -1;
    // An index out of range counts as the last item before the key applies: with 10 items, -1
    // becomes 9, so Left gives 8.
    if (item < 0 || item >= itemCount) item = itemCount - 1;
    switch (key) {
        case TKey::Left:
            return item > 0 ? item - 1 : item;
        case TKey::Right:
            return item + 1 < itemCount ? item + 1 : item;
        case TKey::Up:
            return ItemInNextGridRow(item, -1, items, geometry);
        case TKey::Down:
            return ItemInNextGridRow(item, +1, items, geometry);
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
