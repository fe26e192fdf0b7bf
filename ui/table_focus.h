#pragma once

#include <optional>
#include <utility>

#include "game/card.h"
#include "ui/table_items.h"

// Which item of the table has the keyboard focus, and whether its cue is
// shown.
//
// The focus follows the item, not the place: a focused card stays focused
// when a removal moves it one place left. A new deal puts the focus on the
// pile; the pile that runs out hands it to the last card of the row.
//
// The cue is keyboard mode: hidden until one of the table's keys is pressed,
// shown from then on, hidden again by the next mouse press.
class TableFocus {
public:
    // The focused item of this table, or -1 when the table has none.
    int Item(const TableItems& table) const;
    // Focuses item `item` of this table; an index outside it changes nothing.
    void SetItem(int item, const TableItems& table);
    void ToPile() { card_.reset(); }
    // Turns a focus on a pile that has run out into one on the last card.
    void Settle(const TableItems& table);

    bool CueShown() const { return cueShown_; }
    // Each returns true when the cue's state changed.
    bool ShowCue() { return std::exchange(cueShown_, true) != true; }
    bool HideCue() { return std::exchange(cueShown_, false) != false; }

private:
    // The focused card, or none for the pile.
    std::optional<Card> card_;
    bool cueShown_ = false;
};
