/*
 * Answers Qt's accessibility queries for the client area, the table's list, its items and the
 * announcer. The table's interfaces hold no state of the table: they look it up through
 * TableAccessibility at each call, an item by its id, so answers follow items that move or leave.
 * The client area puts the list and the buttons before its own child widgets, and the methods that
 * count, fetch and find children must all agree on that order. Actions asked of an item go back
 * through TableAccessibility, which runs them later.
 */
#include "platform/qt/table_accessible.h"

#include <QWidget>
#include <QWindow>

#include "platform/qt/client_surface.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/status_bar_widget.h"
#include "platform/qt/table_accessibility.h"

namespace {

// A rectangle of the client area on the screen.
QRect OnScreen(const ClientSurface& surface, const TRect& bounds) {
    const QPoint topLeft = surface.mapToGlobal(QPoint(bounds.Left, bounds.Top));
    return QRect(topLeft, QSize(bounds.Right - bounds.Left, bounds.Bottom - bounds.Top));
}

QWindow* WindowOfSurface(const TableAccessibility& table) {
    const ClientSurface* surface = table.Surface();
    // The native window belongs to the top-level widget, hence window() first; the handle is null
    // until that window has been created.
    return surface != nullptr ? surface->window()->windowHandle() : nullptr;
}

}  // namespace

ClientAreaAccessible::ClientAreaAccessible(ClientSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

TableAccessibility* ClientAreaAccessible::Table() const {
    // The cast holds because the constructor takes nothing but a ClientSurface.
    return static_cast<ClientSurface*>(widget())->Accessibility();
}

// The table's list and its buttons come first.
int ClientAreaAccessible::TableChildCount() const {
    TableAccessibility* table = Table();
    // One for the list plus one for each button: with two buttons the table takes up three places.
    return table != nullptr ? 1 + static_cast<int>(table->Indices(false).size()) : 0;
}

int ClientAreaAccessible::childCount() const {
    return TableChildCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const {
    if (TableAccessibility* table = Table()) {
        if (index == 0) return table->List();
        const std::vector<int> buttons = table->Indices(false);
        if (index >= 1 && index <= static_cast<int>(buttons.size())) {
            return table->Item(buttons[static_cast<std::size_t>(index - 1)]);
        }
        // Shifts the index into QAccessibleWidget's own numbering: with two buttons, child 3
        // becomes 0, the first child widget.
        index -= 1 + static_cast<int>(buttons.size());
    }
    return QAccessibleWidget::child(index);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
    TableAccessibility* table = Table();
    if (table == nullptr) return QAccessibleWidget::indexOfChild(child);
    if (child == table->List()) return 0;
    if (const auto* item = dynamic_cast<const TableItemAccessible*>(child)) {
        const std::vector<int> buttons = table->Indices(false);
        // An item that has left the table has a negative index, which matches no button and so
        // ends in -1. A list item ends there too, being a child of the list and not of the client
        // area.
        const int index = table->Table().IndexOfId(item->Id());
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            if (buttons[b] == index) return 1 + static_cast<int>(b);
        }
        return -1;
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    // Not found must stay negative: with two buttons, adding 3 to -1 would name child 2, a button.
    return index < 0 ? index : index + TableChildCount();
}

// Goes from the last child to the first, so the later of two overlapping children wins. The list,
// child 0, must come last: its rectangle is the whole client area and would otherwise hide the
// buttons and widgets. Children that are invalid or invisible are passed over.
QAccessibleInterface* ClientAreaAccessible::childAt(int x, int y) const {
    // The controls lie over the table.
    for (int index = childCount() - 1; index >= 0; --index) {
        QAccessibleInterface* candidate = child(index);
        if (candidate != nullptr && candidate->isValid() && !candidate->state().invisible &&
            candidate->rect().contains(x, y)) {
            return candidate;
        }
    }
    return nullptr;
}

bool TableListAccessible::isValid() const {
    return table_.Surface() != nullptr;
}

QWindow* TableListAccessible::window() const {
    return WindowOfSurface(table_);
}

QAccessibleInterface* TableListAccessible::childAt(int x, int y) const {
    // Where items overlap, the first in table order is found. Buttons are left out, as they are
    // not the list's children.
    for (const int index : table_.Indices(true)) {
        QAccessibleInterface* item = table_.Item(index);
        if (item->rect().contains(x, y)) return item;
    }
    return nullptr;
}

QAccessibleInterface* TableListAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(table_.Surface());
}

QAccessibleInterface* TableListAccessible::child(int index) const {
    const std::vector<int> cards = table_.Indices(true);
    // The index counts list items alone, so it is checked against them and then mapped to a table
    // index: if items 0 and 2 are list items, child 1 is item 2.
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return table_.Item(cards[static_cast<std::size_t>(index)]);
}

int TableListAccessible::childCount() const {
    return static_cast<int>(table_.Indices(true).size());
}

int TableListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const TableItemAccessible*>(child);
    if (item == nullptr) return -1;
    const std::vector<int> cards = table_.Indices(true);
    // The reverse of child(): the table index is sought among the list items, and the place where
    // it stands there is the answer. A button, or an item no longer in the table, gives -1.
    const int index = table_.Table().IndexOfId(item->Id());
    for (std::size_t card = 0; card < cards.size(); ++card) {
        if (cards[card] == index) return static_cast<int>(card);
    }
    return -1;
}

QString TableListAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? ToQString(table_.Table().Name()) : QString();
}

QRect TableListAccessible::rect() const {
    const ClientSurface* surface = table_.Surface();
    if (surface == nullptr) return QRect();
    // The list has no bounds of its own, so it takes those of the whole client area.
    return QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size());
}

QAccessible::State TableListAccessible::state() const {
    // The list never reports focus; its items do.
    return QAccessible::State();
}

bool TableItemAccessible::isValid() const {
    // A screen reader may keep this interface after the item has left the table, so the id is
    // looked up anew each time.
    return table_.Surface() != nullptr && table_.Table().IndexOfId(id_) >= 0;
}

QWindow* TableItemAccessible::window() const {
    return WindowOfSurface(table_);
}

QAccessibleInterface* TableItemAccessible::parent() const {
    const int index = table_.Table().IndexOfId(id_);
    // Must agree with the children that the client area and the list report: a button belongs to
    // the client area, a list item to the list. An item that has left the table falls back to the
    // list.
    if (index >= 0 && !table_.InList(index)) {
        return QAccessible::queryAccessibleInterface(table_.Surface());
    }
    return table_.List();
}

QString TableItemAccessible::text(QAccessible::Text t) const {
    const int index = table_.Table().IndexOfId(id_);
    // Texts other than the name are empty, and so is the name once the item is gone.
    if (index < 0) return QString();
    if (t == QAccessible::Name) return ToQString(table_.Table().Items()[index].name);
    return QString();
}

QRect TableItemAccessible::rect() const {
    const int index = table_.Table().IndexOfId(id_);
    const ClientSurface* surface = table_.Surface();
    if (index < 0 || surface == nullptr) return QRect();
    return OnScreen(*surface, table_.Table().Items()[index].bounds);
}

QAccessible::Role TableItemAccessible::role() const {
    const int index = table_.Table().IndexOfId(id_);
    // An item that is no longer in the table reads as a list item, whatever it was before.
    if (index >= 0 && table_.Table().Items()[index].role == TAccessibleRole::Button) {
        return QAccessible::Button;
    }
    return QAccessible::ListItem;
}

QAccessible::State TableItemAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    // True for at most the table's focused item, and only while the surface itself has the
    // keyboard focus.
    state.focused = table_.HasKeyboardFocus(id_);
    return state;
}

void* TableItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt reaches the actions through this void pointer, so it must point at the action base; with
    // two base classes, that address can differ from this.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TableItemAccessible::actionNames() const {
    return {pressAction(), setFocusAction()};
}

void TableItemAccessible::doAction(const QString& actionName) {
    // Neither action runs here: both calls only queue the work, so the screen reader gets its
    // answer first. Other action names do nothing.
    if (actionName == pressAction()) table_.Activate(id_);
    if (actionName == setFocusAction()) table_.RequestFocus(id_);
}

// No key names: a screen reader would read them, in English, after the name.
QStringList TableItemAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

bool AnnouncerAccessible::isValid() const {
    return table_.Surface() != nullptr;
}

QWindow* AnnouncerAccessible::window() const {
    return WindowOfSurface(table_);
}

QAccessibleInterface* AnnouncerAccessible::parent() const {
    ClientSurface* surface = table_.Surface();
    if (surface == nullptr) return nullptr;
    // Looked up at each call, since the status bar is a child widget that may not be there; the
    // client area then stands in as parent.
    auto* bar = surface->findChild<StatusBarWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return QAccessible::queryAccessibleInterface(bar != nullptr ? static_cast<QObject*>(bar)
                                                                : static_cast<QObject*>(surface));
}

QString AnnouncerAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? text_ : QString();
}

// Never on the screen, so that a screen reader reading the status bar passes
// over it.
QAccessible::State AnnouncerAccessible::state() const {
    QAccessible::State state;
    state.invisible = true;
    return state;
}
