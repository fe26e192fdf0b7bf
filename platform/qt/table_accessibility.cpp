/*
 * Makes the accessible interfaces of a table's list, items and announcer when they are first
 * needed, and carries messages both ways between the table and screen readers. Changes in the
 * table go out at once as Qt events, while words for the announcer gather in shared fields until a
 * zero timer lets SayNow say them together. Requests from screen readers come back through zero
 * timers too, so the table acts only after control has returned to the event loop.
 */
#include "platform/qt/table_accessibility.h"

#include <QAccessible>
#include <QTimer>
#include <QtGlobal>
#include <utility>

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
    // This deletes the interface as well as its registration, so the pointer must not be used
    // afterwards.
    if (subject != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(subject));
}

}  // namespace

TableAccessibility::TableAccessibility(TAccessibleTable& table, ClientSurface& surface)
    : table_(table), surface_(&surface) {
    // The client area's interface finds the table through the surface, and lists its children only
    // while this is set.
    surface.SetAccessibility(this);
}

TableAccessibility::~TableAccessibility() {
    // The surface may be gone first, which leaves the QPointer null. Detaching comes before the
    // interfaces are deleted, so that the client area no longer leads to them.
    if (surface_) surface_->SetAccessibility(nullptr);
    for (const auto& [id, item] : items_) Forget(item);
    Forget(list_);
    Forget(announcer_);
}

QAccessibleInterface* TableAccessibility::List() {
    if (list_ == nullptr) {
        list_ = new TableListAccessible(*this);
        QAccessible::registerAccessibleInterface(list_);
    }
    return list_;
}

QAccessibleInterface* TableAccessibility::Item(int index) {
    const int id = table_.Items()[static_cast<std::size_t>(index)].id;
    // Looked up by id, not by index, since an index can name another item after the table changes.
    auto found = items_.find(id);
    if (found == items_.end()) {
        auto* item = new TableItemAccessible(*this, id);
        QAccessible::registerAccessibleInterface(item);
        found = items_.emplace(id, item).first;
    }
    return found->second;
}

bool TableAccessibility::HasKeyboardFocus(int id) const {
    // A negative index means that no item has the focus; the test for it must stand before the
    // indexing below.
    const int focused = table_.FocusedItem();
    return surface_ && surface_->hasFocus() && focused >= 0 &&
           table_.Items()[static_cast<std::size_t>(focused)].id == id;
}

bool TableAccessibility::InList(int index) const {
    return table_.Items()[static_cast<std::size_t>(index)].role == TAccessibleRole::ListItem;
}

std::vector<int> TableAccessibility::Indices(bool inList) const {
    std::vector<int> indices;
    const int count = static_cast<int>(table_.Items().size());
    for (int index = 0; index < count; ++index) {
        if (InList(index) == inList) indices.push_back(index);
    }
    return indices;
}

QAccessibleInterface* TableAccessibility::Announcer() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return nullptr;
#else
    if (announcer_ == nullptr) {
        announcer_ = new AnnouncerAccessible(*this);
        QAccessible::registerAccessibleInterface(announcer_);
    }
    return announcer_;
#endif
}

void TableAccessibility::ItemsChanged() {
    // While no assistive technology listens, no events are sent and no interfaces are made for
    // them.
    if (!QAccessible::isActive()) return;
    Tell(List(), QAccessible::ObjectReorder);
    // The pile is a child of the client area.
    if (surface_)
        Tell(QAccessible::queryAccessibleInterface(surface_.data()), QAccessible::ObjectReorder);
}

void TableAccessibility::ItemRenamed(int index) {
    if (!QAccessible::isActive()) return;
    Tell(Item(index), QAccessible::NameChanged);
    const int id = table_.Items()[static_cast<std::size_t>(index)].id;
    if (Announcer() != nullptr && HasKeyboardFocus(id)) {
        focusedRenamed_ = true;
        SayAfterAction();
    }
}

void TableAccessibility::FocusMoved() {
    if (!QAccessible::isActive() || !surface_ || !surface_->hasFocus()) return;
    const int focused = table_.FocusedItem();
    // Losing the focused item sends nothing.
    if (focused < 0) return;
    Tell(Item(focused), QAccessible::Focus);
    if (Announcer() == nullptr) return;
    focusMoved_ = true;
    SayAfterAction();
}

void TableAccessibility::Speak(const std::string& text) {
    if (!QAccessible::isActive() || !surface_) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(surface_.data(), ToQString(text));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Texts spoken during one action join with a space: "A" and then "B" are said as "A B".
    announcement_ =
        announcement_.isEmpty() ? ToQString(text) : announcement_ + u' ' + ToQString(text);
    SayAfterAction();
#endif
}

void TableAccessibility::SayAfterAction() {
    // One timer serves the whole action, however many calls ask for it.
    if (sayPosted_) return;
    sayPosted_ = true;
    // With requests_ as its context, a timer still waiting when this object is destroyed never
    // runs, so the captured pointer cannot dangle.
    QTimer::singleShot(0, &requests_, [this] { SayNow(); });
}

void TableAccessibility::SayNow() {
    sayPosted_ = false;
    // Words and flags are taken and cleared before any early return, so nothing is left over for
    // the next action.
    QString words = std::exchange(announcement_, QString());
    const bool renamed = std::exchange(focusedRenamed_, false);
    const bool moved = std::exchange(focusMoved_, false);
    const int focused = table_.FocusedItem();
    // A move alone needs no words here, as the Focus event has already gone out. With "A" to
    // announce and the focus moved to "B", the announcer says "A B"; a rename with nothing to
    // announce says just the name.
    const bool sayFocused = renamed || (moved && !words.isEmpty());
    if (sayFocused && focused >= 0 && surface_ && surface_->hasFocus()) {
        const QString name = ToQString(table_.Items()[static_cast<std::size_t>(focused)].name);
        words = words.isEmpty() ? name : words + u' ' + name;
    }
    auto* announcer = static_cast<AnnouncerAccessible*>(Announcer());
    if (words.isEmpty() || announcer == nullptr || !QAccessible::isActive() || !surface_) return;
    // Shown again with the same words, it speaks again.
    announcer->SetText(words);
    Tell(announcer, QAccessible::ObjectShow);
}

void TableAccessibility::Activate(int id) {
    // The id is captured rather than an index, because items may change places before the timer
    // runs.
    QTimer::singleShot(0, &requests_, [this, id] { RunHandler([&] { table_.ActivateById(id); }); });
}

void TableAccessibility::RequestFocus(int id) {
    QTimer::singleShot(0, &requests_, [this, id] {
        RunHandler([&] {
            // An item counts as focused only while the surface has the keyboard focus, so the
            // callback given here moves that focus to the surface.
            table_.FocusById(id, [this] {
                if (surface_) surface_->setFocus(Qt::OtherFocusReason);
            });
        });
    });
}
