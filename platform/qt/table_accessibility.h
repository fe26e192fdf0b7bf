#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "platform/accessible_table.h"

class AnnouncerAccessible;
class ClientSurface;
class QAccessibleInterface;
class TableItemAccessible;
class TableListAccessible;

// The accessible table of a form on Qt: the table's list and its items as
// Qt accessible interfaces, which Qt's bridge hands to AT-SPI, and the events
// that tell screen readers what changed.
//
// The client area's interface lists the table's list, then its buttons (the
// pile), before its child widgets. The list's children are the list items
// alone, so that a screen reader that counts a card's siblings counts the
// cards its name counts. Each item has one interface for as long as the table
// lives, found again by the item's id, so that a card keeps its interface
// wherever it moves and a screen reader's reference to it stays good. An item
// that has left the table is no longer valid.
//
// Qt 6.8 and later say an announcement with their announcement event. Before
// it, Qt sends a name or description change with the object where the text
// belongs, which Orca 43 cannot speak. There the announcer speaks instead: a
// notification of the status bar, named by what is to be said and shown
// for that moment, which Orca speaks whole when it is shown. What one action
// says goes out once, after the action: its announcement, then the focused
// item's new name when the action renamed it (a card's place, the pile's
// count) or moved the focus (Orca would stop saying the new focus to say the
// announcement).
class TableAccessibility {
public:
    TableAccessibility(TAccessibleTable& table, ClientSurface& surface);
    ~TableAccessibility();
    TableAccessibility(const TableAccessibility&) = delete;
    TableAccessibility& operator=(const TableAccessibility&) = delete;

    const TAccessibleTable& Table() const { return table_; }
    ClientSurface* Surface() const { return surface_; }

    QAccessibleInterface* List();
    // The interface of item `index` of the table as it is now.
    QAccessibleInterface* Item(int index);
    bool HasKeyboardFocus(int id) const;
    // Whether item `index` is one of the list's items (else a button beside
    // the list), and the items of each kind, in table order.
    bool InList(int index) const;
    std::vector<int> Indices(bool inList) const;
    // The announcer, or nullptr where Qt says announcements itself.
    QAccessibleInterface* Announcer();

    // From the table: what to tell screen readers.
    void ItemsChanged();
    void ItemRenamed(int index);
    void FocusMoved();
    void Speak(const std::string& text);

    // From screen readers: act on an item, focus an item. Each runs once the
    // screen reader's request has been answered.
    void Activate(int id);
    void RequestFocus(int id);

private:
    // What the current action has to say, said once it has ended.
    void SayAfterAction();
    void SayNow();

    TAccessibleTable& table_;
    QPointer<ClientSurface> surface_;
    TableListAccessible* list_ = nullptr;
    std::map<int, TableItemAccessible*> items_;
    AnnouncerAccessible* announcer_ = nullptr;
    QString announcement_;
    bool focusedRenamed_ = false;
    bool focusMoved_ = false;
    bool sayPosted_ = false;
    // The context of requests still to run, which end with the table.
    QObject requests_;
};
