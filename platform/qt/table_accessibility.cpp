/*
 * Connects the card table to screen readers. Interfaces for the list and its items are made on
 * demand, registered with Qt and kept until this object is destroyed. Items are kept by id and not
 * by index, so an interface stays with its item when positions change. Changes in the table go out
 * as accessibility events, while a reader's requests come back through Activate and RequestFocus,
 * which run later from the event loop.
 */
#include "platform/qt/table_accessibility.h"

#include <QAccessible>
#include <QTimer>
#include <QtGlobal>

#include "platform/handler_guard.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/table_accessible.h"

namespace {

void Tell(QAccessibleInterface* subject, QAccessible::Event type) {
    QAccessibleEvent event(subject, type);
    QAccessible::updateAccessibility(&event);
}

// Qt keeps registered interfaces until told to delete them.
void Forget(QAccessibleInterface* subject) {
    if (subject != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(subject));
}

}  // namespace

TableAccessibility::TableAccessibility(TAccessibleTable& table, ClientSurface& surface)
    : table_(table), surface_(&surface) {
    surface.SetAccessibility(this);
}

TableAccessibility::~TableAccessibility() {
    // The surface was given a pointer to this object in the constructor, so it must be cleared
    // before the object goes.
    if (surface_) surface_->SetAccessibility(nullptr);
    for (const auto& [id, item] : items_) Forget(item);
    Forget(list_);
}

QAccessibleInterface* TableAccessibility::List() {
    if (list_ == nullptr) {
        list_ = new TableListAccessible(*this);
        QAccessible::registerAccessibleInterface(list_);
    }
    return list_;
}

QAccessibleInterface* TableAccessibility::Item(int index) {
    // The index is not checked here; it must be a valid position in the table's current items.
    const int id = table_.Items()[static_cast<std::size_t>(index)].id;
    auto found = items_.find(id);
    if (found == items_.end()) {
        auto* item = new TableItemAccessible(*this, id);
        QAccessible::registerAccessibleInterface(item);
        found = items_.emplace(id, item).first;
    }
    return found->second;
}

int TableAccessibility::IndexOfId(int id) const {
    const auto& items = table_.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].id == id) return static_cast<int>(index);
    }
    return -1;
}

bool TableAccessibility::HasKeyboardFocus(int id) const {
    const int focused = table_.FocusedItem();
    // The table's focused item counts only while the surface itself has the keyboard focus.
    return surface_ && surface_->hasFocus() && focused >= 0 &&
           table_.Items()[static_cast<std::size_t>(focused)].id == id;
}

QString TableAccessibility::DescriptionOf(int id) const {
    // Only the item that last carried a spoken text has a description.
    return id == describedId_ ? description_ : QString();
}

void TableAccessibility::ItemsChanged() {
    // With no assistive tool active, the event is skipped and no interface is made for it.
    if (!QAccessible::isActive()) return;
    Tell(List(), QAccessible::ObjectReorder);
}

void TableAccessibility::ItemRenamed(int index) {
    if (!QAccessible::isActive()) return;
    Tell(Item(index), QAccessible::NameChanged);
}

void TableAccessibility::FocusMoved() {
    if (!QAccessible::isActive() || !surface_ || !surface_->hasFocus()) return;
    const int focused = table_.FocusedItem();
    if (focused >= 0) Tell(Item(focused), QAccessible::Focus);
}

void TableAccessibility::Speak(const std::string& text) {
    if (!QAccessible::isActive() || !surface_) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From Qt 6.8 on, the text goes out as an announcement, whether or not an item has the focus.
    QAccessibleAnnouncementEvent event(surface_.data(), ToQString(text));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Older Qt has no announcements, so the text becomes the focused item's description; with no
    // focused item it is not spoken.
    const int focused = table_.FocusedItem();
    if (focused < 0) return;
    const int id = table_.Items()[static_cast<std::size_t>(focused)].id;
    QString description = ToQString(text);
    // Orca passes over a description that did not change: the same words
    // again (a second "Ход невозможен.") differ by a trailing no-break space.
    if (id == describedId_ && description == description_) description += QChar(0x00A0);
    // Stored before the event, because DescriptionOf answers from these fields. The same text
    // three times in a row is stored plain, then with the extra space, then plain again, so it
    // differs each time.
    describedId_ = id;
    description_ = description;
    Tell(Item(focused), QAccessible::DescriptionChanged);
#endif
}

void TableAccessibility::Activate(int id) {
    // The call waits for the event loop and is dropped if requests_ is destroyed first. The id is
    // looked up only then, so an item that has moved is found at its new index and one that has
    // gone is ignored.
    QTimer::singleShot(0, &requests_, [this, id] {
        const int index = IndexOfId(id);
        if (index >= 0 && table_.OnActivate) RunHandler([&] { table_.OnActivate(index); });
    });
}

void TableAccessibility::RequestFocus(int id) {
    QTimer::singleShot(0, &requests_, [this, id] {
        const int index = IndexOfId(id);
        if (index < 0) return;
        // FocusMoved reports nothing while the surface lacks the keyboard focus, so the surface
        // asks for it before the handler runs.
        if (surface_) surface_->setFocus(Qt::OtherFocusReason);
        if (table_.OnFocusRequest) RunHandler([&] { table_.OnFocusRequest(index); });
    });
}
