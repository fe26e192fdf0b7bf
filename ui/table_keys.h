#pragma once

#include "platform/key.h"
#include "ui/table_geometry.h"
#include "ui/table_items.h"

// Where a key moves the focus on the table from `item`:
// - Left and Right: the previous and the next item in row order, the pile
//   after the last card; the ends stop, with no wrap-around.
// - Up and Down: the item one grid row of the layout up or down in the same
//   column (a portrait table's grid rows are shorter), or the
//   nearest one in that grid row when the column is empty there (the one to
//   the left on a tie). Grid rows without items are passed over; with none
//   left in that direction the focus stays.
// - Home: the first card. End: the pile, or the last card without it.
// - Enter and Space act on the item and leave the focus where it is.
int ItemAfterKey(TKey key, int item, const TableItems& items,
                 const TableGeometry& geometry = kLandscapeTable);
