/*
 * Turns keys, mouse input and screen reader requests into focus moves and clicks on the form, and
 * keeps the accessible table in step. Activating an item sends HandleClick a left release at its
 * centre, so keyboard and mouse share one path into the game. PlayerAction wraps each such click,
 * collects the events that Record receives meanwhile, then updates the focus and items before it
 * announces what happened.
 */
#include "ui/table_keyboard.h"

#include <cstddef>
#include <string>

#include "game/game_state.h"
#include "ui/form1.h"
#include "ui/table_items.h"
#include "ui/table_keys.h"

namespace {

// The row is held by reference but the deck's count is a copy, so a value taken before a click can
// disagree with itself afterwards; take a new one after each action.
TableItems CurrentTable() {
    return TableItems{table, deck.size()};
}

}  // namespace

void TableKeyboard::KeyDown(TKey key) {
    const bool cueAppeared = focus_.ShowCue();
    if (cueAppeared) form_.SetKeyboardCues(true);
    const TableItems items = CurrentTable();
    const int item = focus_.Item(items);
    const bool acts = key == TKey::Enter || key == TKey::Space;
    // Enter and Space keep the focus where it is, so next equals item and only a newly shown cue
    // causes a repaint.
    const int next = acts ? item : ItemAfterKey(key, item, items, form_.Geometry());
    if (next != item) {
        focus_.SetItem(next, items);
        ShowTableToScreenReaders();
    }
    if (cueAppeared || next != item) form_.Repaint();
    if (acts && item >= 0) ActivateItem(item);
}

// The cue shows at once, on the item that has the focus.
void TableKeyboard::KeyboardFocus() {
    if (!focus_.ShowCue()) return;
    form_.SetKeyboardCues(true);
    form_.Repaint();
}

void TableKeyboard::MouseDown() {
    if (!focus_.HideCue()) return;
    form_.SetKeyboardCues(false);
    form_.Repaint();
}

// A left release on a card or on the pile takes the keyboard's focus there;
// one anywhere else leaves it where it was.
void TableKeyboard::MouseUp(TMouseButton button, int x, int y) {
    // The item is looked up before the click is handled, because the click can change the row and
    // put another card under the same point.
    const TableItems items = CurrentTable();
    const int item = button == TMouseButton::mbLeft ? ItemAt(x, y, items, form_.Geometry()) : -1;
    if (item >= 0) focus_.SetItem(item, items);
    PlayerAction([&] { form_.HandleClick(button, x, y); }, item >= 0);
}

void TableKeyboard::Activate(int item) {
    if (!form_.AccessibleTable.HasItem(item)) return;
    ActivateItem(item);
}

void TableKeyboard::FocusRequest(int item) {
    focus_.SetItem(item, CurrentTable());
    ShowTableToScreenReaders();
    if (focus_.CueShown()) form_.Repaint();
}

void TableKeyboard::ActivateItem(int item) {
    const TableItems items = CurrentTable();
    focus_.SetItem(item, items);
    const ClientPoint centre = ItemCentre(item, items, form_.Geometry());
    PlayerAction([&] { form_.HandleClick(TMouseButton::mbLeft, centre.x, centre.y); }, true);
}

void TableKeyboard::Record(TableEvent event) {
    // Events outside a player action are dropped, as nothing would announce them or clear them
    // from the list.
    if (actionsRunning_ > 0) events_.push_back(event);
}

void TableKeyboard::PlayerAction(const std::function<void()>& action, bool onItem) {
    // Actions may nest. Each reads only the events from its own starting index on, and the list is
    // cleared when the outermost one ends, so an outer action still sees those of an inner one.
    const std::size_t first = events_.size();
    ++actionsRunning_;
    try {
        action();
    } catch (...) {
        // The count must come down here as well, or Record would go on collecting after the failed
        // action.
        if (--actionsRunning_ == 0) events_.clear();
        throw;
    }
    const std::vector<TableEvent> done(events_.begin() + static_cast<std::ptrdiff_t>(first),
                                       events_.end());
    if (--actionsRunning_ == 0) events_.clear();
    if (IsNewDeal(done)) {
        // The focused card left the table with the old game.
        focus_.ToPile();
        // A paint during the action still used the old focus, so the cue is drawn again on the
        // pile.
        if (focus_.CueShown()) form_.Repaint();
    }
    ShowTableToScreenReaders();
    const std::string said = Announcement(done, CurrentTable(), onItem);
    if (!said.empty()) form_.AccessibleTable.Announce(said);
}

void TableKeyboard::ShowTableToScreenReaders() {
    const TableItems items = CurrentTable();
    focus_.Settle(items);
    // The grid reaches to the pile's place, bottom right, also once the
    // deck is empty.
    const int pile = items.PileItem();
    // Place 35 plus one each way gives 4 rows by 9 columns on the landscape table and 6 by 6 on
    // the portrait one.
    form_.AccessibleTable.SetGridSize(ItemGridRow(pile, items, form_.Geometry()) + 1,
                                      ItemGridColumn(pile, items, form_.Geometry()) + 1);
    form_.AccessibleTable.SetItems(AccessibleItems(items, form_.Geometry()), focus_.Item(items));
}

void TableKeyboard::PaintFocusCue() {
    const TableItems items = CurrentTable();
    const int item = focus_.Item(items);
    if (!focus_.CueShown() || item < 0) return;
    TCanvas& canvas = form_.Canvas();
    // The canvas is the form's own, so its brush colour is saved here and put back for whatever is
    // filled next.
    const TColor brush = canvas.BrushColor();
    for (const FocusCueRing& ring : FocusCueRings(CueCardBounds(item, items, form_.Geometry()))) {
        canvas.SetBrushColor(ring.color);
        for (const TRect& bar : ring.bars) canvas.FillRect(bar);
    }
    canvas.SetBrushColor(brush);
}
