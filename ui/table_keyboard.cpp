#include <string>

#include "game/game_state.h"
#include "ui/announcements.h"
#include "ui/form1.h"
#include "ui/table_items.h"
#include "ui/table_keys.h"

namespace {

TableState CurrentTableState() {
    return TableState{table, deck.size(), chainCount};
}

}  // namespace

// Every key of the table starts keyboard mode, with the cue.
void TForm1::FormKeyDown(TKey Key) {
    const bool cueAppeared = Focus.ShowCue();
    if (cueAppeared) SetKeyboardCues(true);
    const int item = Focus.Item(table, deck.size());
    const bool acts = Key == TKey::Enter || Key == TKey::Space;
    const int next = acts ? item : ItemAfterKey(Key, item, table.size(), !deck.empty(), Geometry());
    if (next != item) {
        Focus.SetItem(next, table, deck.size());
        ShowTableToScreenReaders();
    }
    if (cueAppeared || next != item) Repaint();
    if (acts && item >= 0) ActivateItem(item);
}

// The keyboard brought to the table by Tab is keyboard mode too: the cue
// shows at once, on the item that has the focus.
void TForm1::FormKeyboardFocus() {
    if (!Focus.ShowCue()) return;
    SetKeyboardCues(true);
    Repaint();
}

// Any press on the table ends keyboard mode.
void TForm1::FormMouseDown(TMouseButton, int, int) {
    if (!Focus.HideCue()) return;
    SetKeyboardCues(false);
    Repaint();
}

void TForm1::AccessibleTableActivate(int Item) {
    if (Item < 0 || Item >= TableItemCount(table.size(), deck.size())) return;
    ActivateItem(Item);
}

void TForm1::AccessibleTableFocusRequest(int Item) {
    Focus.SetItem(Item, table, deck.size());
    ShowTableToScreenReaders();
    if (Focus.CueShown()) Repaint();
}

void TForm1::ActivateItem(int item) {
    Focus.SetItem(item, table, deck.size());
    const ClientPoint centre = ItemCentre(item, table.size(), deck.size(), Geometry());
    PlayerAction([&] { HandleClick(TMouseButton::mbLeft, centre.x, centre.y); }, true);
}

void TForm1::PlayerAction(const std::function<void()>& action, bool onItem) {
    const TableState before = CurrentTableState();
    action();
    const TableState after = CurrentTableState();
    if (IsNewDeal(before, after)) {
        // The focused card left the table with the old game.
        Focus.ToPile();
        if (Focus.CueShown()) Repaint();
    }
    ShowTableToScreenReaders();
    const std::string said = Announcement(before, after, onItem);
    if (!said.empty()) AccessibleTable.Announce(said);
}

void TForm1::ShowTableToScreenReaders() {
    Focus.Settle(table, deck.size());
    AccessibleTable.SetItems(AccessibleItems(table, deck.size(), Geometry()),
                             Focus.Item(table, deck.size()));
}

void TForm1::PaintFocusCue() {
    const int item = Focus.Item(table, deck.size());
    if (item < 0) return;
    const TColor brush = Canvas().BrushColor();
    for (const FocusCueRing& ring :
         FocusCueRings(CueCardBounds(item, table.size(), deck.size(), Geometry()))) {
        Canvas().SetBrushColor(ring.color);
        for (const TRect& bar : ring.bars) Canvas().FillRect(bar);
    }
    Canvas().SetBrushColor(brush);
}
