/*
 * Keeps the items a screen reader reads and tells the backend only what differs between the old
 * list and the new one. SetItems stores the new state before it raises any notification, so the
 * backend's handlers find the current items. Requests come back by id and become an index only
 * when they run, because positions may have shifted by then.
 */
#include "platform/accessible_table.h"

#include <algorithm>
#include <utility>

namespace {

bool SameIdsInOrder(const std::vector<TAccessibleItem>& a, const std::vector<TAccessibleItem>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const TAccessibleItem& x, const TAccessibleItem& y) { return x.id == y.id; });
}

// The same items in the same places: their bounds and grid places (a
// table laid out anew moves them all).
bool SamePlaces(const std::vector<TAccessibleItem>& a, const std::vector<TAccessibleItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TAccessibleItem& x, const TAccessibleItem& y) {
                          return x.bounds == y.bounds && x.gridRow == y.gridRow &&
                                 x.gridColumn == y.gridColumn;
                      });
}

// `focused` must be -1 or a valid index of `items`, as it is used unchecked; SetItems ensures this
// by turning an out-of-range focus into -1.
int FocusedId(const std::vector<TAccessibleItem>& items, int focused) {
    return focused >= 0 ? items[static_cast<std::size_t>(focused)].id : -1;
}

}  // namespace

void TAccessibleTable::SetItems(std::vector<TAccessibleItem> items, int focused) {
    if (focused < -1 || focused >= static_cast<int>(items.size())) focused = -1;
    const std::vector<TAccessibleItem> before = std::exchange(items_, std::move(items));
    // Read before focused_ is overwritten, since the old index only fits the old list.
    const int focusedIdBefore = FocusedId(before, focused_);
    focused_ = focused;

    if (!SameIdsInOrder(before, items_) || !SamePlaces(before, items_)) ItemsChanged();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        // Matched by id, not by position, so a card that merely moved is not reported as renamed.
        // An item with a new id has no predecessor and is skipped.
        const auto same = std::find_if(before.begin(), before.end(), [&](const TAccessibleItem& b) {
            return b.id == items_[index].id;
        });
        if (same != before.end() && same->name != items_[index].name) {
            ItemRenamed(static_cast<int>(index));
        }
    }
    // Ids are compared because the index alone misleads: when ids 1, 2, 3 become 2, 3 and the
    // focus goes from index 1 to 0, it is still on id 2 and nothing is reported.
    if (FocusedId(items_, focused_) != focusedIdBefore) FocusMoved();
}

int TAccessibleTable::IndexOfId(int id) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [id](const TAccessibleItem& item) { return item.id == id; });
    return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

void TAccessibleTable::ActivateById(int id) {
    const int index = IndexOfId(id);
    if (index >= 0 && OnActivate) OnActivate(index);
}

void TAccessibleTable::FocusById(int id, const std::function<void()>& takeKeyboardFocus) {
    const int index = IndexOfId(id);
    // An item that has gone does not pull the keyboard focus to the client area either.
    if (index < 0) return;
    takeKeyboardFocus();
    if (OnFocusRequest) OnFocusRequest(index);
}

void TAccessibleTable::Announce(const std::string& text) {
    lastAnnouncement_ = text;
    Speak(text);
}

void TAccessibleTable::SetName(const std::string& name) {
    name_ = name;
}

void TAccessibleTable::SetGridSize(int rows, int columns) {
    gridRows_ = std::max(rows, 0);
    gridColumns_ = std::max(columns, 0);
}
