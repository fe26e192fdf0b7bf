#pragma once

#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/key.h"
#include "ui/announcements.h"
#include "ui/table_focus.h"

class TForm1;

// The table from the keyboard and for screen readers: owns the focus and its
// cue, acts on items as a left release over them does, hands the items to
// screen readers and says what each action did, as the rules reported it.
class TableKeyboard {
public:
    explicit TableKeyboard(TForm1& form) : form_(form) {}

    // Every key of the table starts keyboard mode, with the cue.
    void KeyDown(TKey key);
    // The keyboard brought to the table by Tab is keyboard mode too.
    void KeyboardFocus();
    // Any press on the table ends keyboard mode.
    void MouseDown();
    // A release on the table: the rules' click, with the focus taken to a
    // card or the pile under a left release.
    void MouseUp(TMouseButton button, int x, int y);
    // Assistive technology's requests for item `item`.
    void Activate(int item);
    void FocusRequest(int item);
    // The player deals a new game: its pile has the focus from its first
    // paint on.
    void NewGameChosen() { focus_.ToPile(); }

    // Hands the table's items and focus to screen readers.
    void ShowTableToScreenReaders();
    void PaintFocusCue();

    // What the rules report of a move.
    void Record(TableEvent event);

private:
    // Runs an action of the player's on the table (`onItem`: on a card or
    // the pile), then moves the focus as the action asks and says what it did.
    void PlayerAction(const std::function<void()>& action, bool onItem);
    // Acts on item `item` as a left release over its middle does.
    void ActivateItem(int item);

    TForm1& form_;
    TableFocus focus_;
    // What the rules reported during the player's actions running now
    // (actions nest while a box is open).
    std::vector<TableEvent> events_;
    int actionsRunning_ = 0;
};
