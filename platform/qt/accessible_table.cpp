/*
 * Passes a table's change notices and spoken texts on to a TableAccessibility tied to the form's
 * client surface. The constructor asks the form for that surface, so the form's native side must
 * exist first.
 */
#include "platform/accessible_table.h"

#include "platform/form.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/form_native.h"
#include "platform/qt/table_accessibility.h"

class TAccessibleTable::Native {
public:
    Native(TAccessibleTable& table, ClientSurface& surface) : accessibility(table, surface) {}

    TableAccessibility accessibility;
};

TAccessibleTable::TAccessibleTable(TForm& owner)
    : native_(std::make_unique<Native>(*this, owner.GetNative().Surface())) {}

// Defined here because unique_ptr needs the complete Native to delete it.
TAccessibleTable::~TAccessibleTable() = default;

void TAccessibleTable::ItemsChanged() {
    native_->accessibility.ItemsChanged();
}

void TAccessibleTable::ItemRenamed(int index) {
    native_->accessibility.ItemRenamed(index);
}

void TAccessibleTable::FocusMoved() {
    native_->accessibility.FocusMoved();
}

void TAccessibleTable::Speak(const std::string& text) {
    native_->accessibility.Speak(text);
}
