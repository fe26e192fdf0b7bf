/*
 * Answers a screen reader's questions about the client area, its table and the table's items from
 * live state. An item holds its id and looks up its present index through TableAccessibility at
 * each question, so one that has left the table answers with empty text and an empty rectangle.
 * Going down, the client area yields the list and the list yields items; going up, an item leads
 * to the list, and the list to the interface Qt has for the surface. Actions travel back to
 * TableAccessibility by id.
 */
#include "platform/qt/table_accessible.h"

#include <QWidget>
#include <QWindow>

#include "platform/qt/client_surface.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/table_accessibility.h"

namespace {

// A rectangle of the client area on the screen.
QRect OnScreen(const ClientSurface& surface, const TRect& bounds) {
    // Only the corner is mapped. Right and Bottom count as lying just outside, so Left 10 and
    // Right 81 give a width of 71.
    const QPoint topLeft = surface.mapToGlobal(QPoint(bounds.Left, bounds.Top));
    return QRect(topLeft, QSize(bounds.Right - bounds.Left, bounds.Bottom - bounds.Top));
}

QWindow* WindowOfSurface(const TableAccessibility& table) {
    const ClientSurface* surface = table.Surface();
    // The handle is that of the top-level widget, and is null until that widget has a native
    // window.
    return surface != nullptr ? surface->window()->windowHandle() : nullptr;
}

}  // namespace

ClientAreaAccessible::ClientAreaAccessible(ClientSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

TableAccessibility* ClientAreaAccessible::Table() const {
    // The cast holds because the constructor takes nothing but a ClientSurface.
    return static_cast<ClientSurface*>(widget())->Accessibility();
}

int ClientAreaAccessible::childCount() const {
    // With a table, the list is child 0 and widget child n becomes n + 1. The methods child and
    // indexOfChild must keep the same shift, or a walk of the tree would skip or repeat a child.
    return (Table() != nullptr ? 1 : 0) + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const {
    if (TableAccessibility* table = Table()) {
        if (index == 0) return table->List();
        --index;
    }
    return QAccessibleWidget::child(index);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
    TableAccessibility* table = Table();
    if (table == nullptr) return QAccessibleWidget::indexOfChild(child);
    if (child == table->List()) return 0;
    const int index = QAccessibleWidget::indexOfChild(child);
    // A stranger's -1 is passed on as it is: adding 1 would make it 0, the list's own place.
    return index < 0 ? index : index + 1;
}

// Goes from the last child to the first, because the list at index 0 covers the whole surface and
// would otherwise answer for every control.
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
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* item = table_.Item(index);
        if (item->rect().contains(x, y)) return item;
    }
    return nullptr;
}

QAccessibleInterface* TableListAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(table_.Surface());
}

QAccessibleInterface* TableListAccessible::child(int index) const {
    // An index outside the present items ends here and never reaches Item.
    if (index < 0 || index >= childCount()) return nullptr;
    return table_.Item(index);
}

int TableListAccessible::childCount() const {
    return static_cast<int>(table_.Table().Items().size());
}

int TableListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const TableItemAccessible*>(child);
    // An interface of another kind and an item that has left the table both give -1.
    return item != nullptr ? table_.IndexOfId(item->Id()) : -1;
}

QString TableListAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? ToQString(table_.Table().Name()) : QString();
}

QRect TableListAccessible::rect() const {
    const ClientSurface* surface = table_.Surface();
    if (surface == nullptr) return QRect();
    return QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size());
}

QAccessible::State TableListAccessible::state() const {
    return QAccessible::State();
}

bool TableItemAccessible::isValid() const {
    return table_.Surface() != nullptr && table_.IndexOfId(id_) >= 0;
}

QWindow* TableItemAccessible::window() const {
    return WindowOfSurface(table_);
}

QAccessibleInterface* TableItemAccessible::parent() const {
    return table_.List();
}

QString TableItemAccessible::text(QAccessible::Text t) const {
    const int index = table_.IndexOfId(id_);
    if (index < 0) return QString();
    if (t == QAccessible::Name) return ToQString(table_.Table().Items()[index].name);
    if (t == QAccessible::Description) return table_.DescriptionOf(id_);
    return QString();
}

QRect TableItemAccessible::rect() const {
    const int index = table_.IndexOfId(id_);
    const ClientSurface* surface = table_.Surface();
    if (index < 0 || surface == nullptr) return QRect();
    return OnScreen(*surface, table_.Table().Items()[index].bounds);
}

QAccessible::Role TableItemAccessible::role() const {
    const int index = table_.IndexOfId(id_);
    // The index is tested first, as -1 must not reach Items(); a departed item reports itself as a
    // list item.
    if (index >= 0 && table_.Table().Items()[index].role == TAccessibleRole::Button) {
        return QAccessible::Button;
    }
    return QAccessible::ListItem;
}

QAccessible::State TableItemAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = table_.HasKeyboardFocus(id_);
    return state;
}

void* TableItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: with two base classes the action part may lie at another address than the
    // object, and a plain void pointer to this would lose the difference.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TableItemAccessible::actionNames() const {
    return {pressAction(), setFocusAction()};
}

void TableItemAccessible::doAction(const QString& actionName) {
    // The id is passed rather than an index, since the request runs later and the item may have
    // moved by then.
    if (actionName == pressAction()) table_.Activate(id_);
    if (actionName == setFocusAction()) table_.RequestFocus(id_);
}

QStringList TableItemAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
}
