#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <string>

#include "platform/accessible_table.h"

class ClientSurface;
class QAccessibleInterface;
class TableItemAccessible;
class TableListAccessible;

// The accessible table of a form on Qt: the table's list and its items as
// Qt accessible interfaces, which Qt's bridge hands to AT-SPI, and the events
// that tell screen readers what changed.
//
// The client area's interface lists the table before its child widgets. The
// list's children are the items; each item has one interface for as long as
// the table lives, found again by the item's id, so that a card keeps its
// interface wherever it moves and a screen reader's reference to it stays
// good. An item that has left the table is no longer valid.
//
// Qt 6.4 has no announcement event: an announcement becomes the focused
// item's description, with a description-change event, which Orca speaks.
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
    // Where the item with this id is now, or -1 when it has left the table.
    int IndexOfId(int id) const;
    bool HasKeyboardFocus(int id) const;
    // The description of the item with this id: the last announcement while
    // that item has the focus.
    QString DescriptionOf(int id) const;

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
    TAccessibleTable& table_;
    QPointer<ClientSurface> surface_;
    TableListAccessible* list_ = nullptr;
    std::map<int, TableItemAccessible*> items_;
    int describedId_ = -1;
    QString description_;
    // The context of requests still to run, which end with the table.
    QObject requests_;
};
