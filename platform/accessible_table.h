#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/accessible_item.h"

class TForm;

// The picture of a form's client area as a screen reader reads it: a named
// table whose items (the program's own drawings, such as cards) are listed
// in order with their names, roles and places, one of them focused while the
// client area has the keyboard focus. The program states what the items are;
// the backend tells the platform's assistive technology what changed (the
// focused item, names, the items themselves) and answers its questions.
class TAccessibleTable {
public:
    explicit TAccessibleTable(TForm& owner);
    ~TAccessibleTable();
    TAccessibleTable(const TAccessibleTable&) = delete;
    TAccessibleTable& operator=(const TAccessibleTable&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    const std::vector<TAccessibleItem>& Items() const { return items_; }
    bool HasItem(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }
    // Where the item with this id is now, or -1 when the table has none.
    int IndexOfId(int id) const;
    // The index of the focused item, or -1 for none.
    int FocusedItem() const { return focused_; }
    // The grid that the items' places lie in, rows by columns, where a
    // platform shows the table as a grid (the page): it keeps that size
    // however few items there are, so that its cells stay the objects they
    // were. 0 x 0 until set: as far as the items' places reach. Taken up
    // with the next items that are others or in other places.
    void SetGridSize(int rows, int columns);
    // Replaces the items and the focused one. Items that kept their id are
    // the same items: a screen reader hears of a new focus only when the
    // focused item's id changes, and of a new name only for items whose
    // name changed.
    void SetItems(std::vector<TAccessibleItem> items, int focused);

    // Says `text` politely: after what the screen reader is saying now, and
    // without moving its focus.
    void Announce(const std::string& text);
    // The last text announced, for tests.
    const std::string& LastAnnouncement() const { return lastAnnouncement_; }

    // Assistive technology asks to act on item `index` (its default action,
    // as a press of the item) or to move the focus to it.
    std::function<void(int index)> OnActivate;
    std::function<void(int index)> OnFocusRequest;

    // For the backends, which run assistive technology's requests once the
    // request has been answered (an action may open a box): the request made
    // of the item with id `id` goes to that item wherever it is by then, and
    // to none if the table no longer has it. A focus request first gives
    // the client area the keyboard focus (`takeKeyboardFocus`).
    void ActivateById(int id);
    void FocusById(int id, const std::function<void()>& takeKeyboardFocus);

    // The backend's side, defined there.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    // Tell the platform's assistive technology, each defined by the backend:
    // the items are others or in another order; item `index` has a new name;
    // another item has the focus; `text` is to be said.
    void ItemsChanged();
    void ItemRenamed(int index);
    void FocusMoved();
    void Speak(const std::string& text);

    std::string name_;
    std::vector<TAccessibleItem> items_;
    int focused_ = -1;
    int gridRows_ = 0;
    int gridColumns_ = 0;
    std::string lastAnnouncement_;
    std::unique_ptr<Native> native_;
};
