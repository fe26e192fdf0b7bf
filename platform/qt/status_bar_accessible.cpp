/*
 * Presents the status bar to screen readers as a parent with one child per panel, followed by the
 * table's announcer where there is one. Panel objects are made when first asked for and kept in
 * panels_, so later queries get the same object. They hold no text or place of their own but ask
 * the bar's widget each time.
 */
#include "platform/qt/status_bar_accessible.h"

#include <QWindow>

#include "platform/qt/client_surface.h"
#include "platform/qt/status_bar_widget.h"
#include "platform/qt/table_accessibility.h"

namespace {

// The table's announcer, the bar's last child where there is one.
QAccessibleInterface* AnnouncerOf(const StatusBarWidget* bar) {
    const auto* surface = qobject_cast<const ClientSurface*>(bar->parentWidget());
    TableAccessibility* table = surface != nullptr ? surface->Accessibility() : nullptr;
    return table != nullptr ? table->Announcer() : nullptr;
}

}  // namespace

StatusBarAccessible::StatusBarAccessible(StatusBarWidget* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

StatusBarAccessible::~StatusBarAccessible() {
    for (StatusPanelAccessible* panel : panels_) {
        // The panels are registered with Qt, so they are deleted through Qt's registry by id,
        // which also removes their entries. Slots never asked for are still null.
        if (panel != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(panel));
    }
}

StatusBarWidget* StatusBarAccessible::Bar() const {
    return static_cast<StatusBarWidget*>(widget());
}

QAccessibleInterface* StatusBarAccessible::Panel(int index) const {
    if (index < 0 || index >= Bar()->PanelCount()) return nullptr;
    // Asking for panel 2 first grows the list to three entries, with the other two left null. The
    // resize must come before the reference below is taken, as it can move the entries.
    if (panels_.size() <= static_cast<std::size_t>(index)) panels_.resize(index + 1, nullptr);
    StatusPanelAccessible*& panel = panels_[static_cast<std::size_t>(index)];
    if (panel == nullptr) {
        panel = new StatusPanelAccessible(*this, index);
        QAccessible::registerAccessibleInterface(panel);
    }
    return panel;
}

int StatusBarAccessible::childCount() const {
    return Bar()->PanelCount() + (AnnouncerOf(Bar()) != nullptr ? 1 : 0);
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    // With three panels, index 3 is the announcer, or null without one; other indexes outside the
    // panels get null from Panel().
    if (index == Bar()->PanelCount()) return AnnouncerOf(Bar());
    return Panel(index);
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Without the null test, a null child would match a missing announcer.
    if (child != nullptr && child == AnnouncerOf(Bar())) return Bar()->PanelCount();
    const auto* panel = dynamic_cast<const StatusPanelAccessible*>(child);
    // A panel of another bar counts as no child of this one.
    return panel != nullptr && panel->Owner() == this ? panel->Index() : -1;
}

QAccessibleInterface* StatusBarAccessible::childAt(int x, int y) const {
    for (int index = 0; index < Bar()->PanelCount(); ++index) {
        QAccessibleInterface* panel = Panel(index);
        if (panel->rect().contains(x, y)) return panel;
    }
    return nullptr;
}

bool StatusPanelAccessible::isValid() const {
    // A kept panel object stays in panels_ if the panel count drops, so its index is checked anew.
    return bar_.isValid() && index_ < bar_.Bar()->PanelCount();
}

QWindow* StatusPanelAccessible::window() const {
    return bar_.window();
}

QAccessibleInterface* StatusPanelAccessible::parent() const {
    return const_cast<StatusBarAccessible*>(&bar_);
}

QString StatusPanelAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return QString();
    return bar_.Bar()->PanelAccessibleText(index_);
}

QRect StatusPanelAccessible::rect() const {
    if (!isValid()) return QRect();
    const QRect panel = bar_.Bar()->PanelRect(index_);
    // Accessibility rectangles are in screen coordinates, while PanelRect is relative to the bar.
    return QRect(bar_.Bar()->mapToGlobal(panel.topLeft()), panel.size());
}
