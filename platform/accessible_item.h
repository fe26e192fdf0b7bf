#pragma once

#include <string>

#include "platform/rect.h"

// What an item of an accessible table is to a screen reader.
enum class TAccessibleRole {
    // One of a list's items (a card of the row).
    ListItem,
    // A button that acts when pressed (the pile).
    Button,
};

// One item of an accessible table, as assistive technology is told of it.
struct TAccessibleItem {
    // The item's identity: it keeps its id while it stays on the table, even
    // when it moves to another place, and no other item has it meanwhile.
    int id = 0;
    std::string name;
    TAccessibleRole role = TAccessibleRole::ListItem;
    // Where the item is drawn, in client coordinates; right and bottom lie
    // just outside.
    TRect bounds;
    // Its cell in the table's layout grid, counted from 0, for platforms
    // that present the items as a grid of rows.
    int gridRow = 0;
    int gridColumn = 0;

    friend bool operator==(const TAccessibleItem&, const TAccessibleItem&) = default;
};
