#include "platform/accessible_table.h"

#include <array>
#include <string>
#include <vector>

#include "platform/web/page.h"

// The page lays a grid of focusable cells exactly over the items that the
// canvas shows (the page's table_grid.js), and keeps one polite status
// region for what is announced. The table knows its page by its own
// address, which the page hands back with what it asks of the table.
class TAccessibleTable::Native {};

namespace {

// What the page is told of an item besides its name, in the order of
// orlena_table_set_items.
std::array<int, kPageTableItemNumbers> ItemNumbers(const TAccessibleItem& item) {
    return {item.id,           item.role == TAccessibleRole::Button ? 1 : 0,
            item.bounds.Left,  item.bounds.Top,
            item.bounds.Right, item.bounds.Bottom,
            item.gridRow,      item.gridColumn};
}

}  // namespace

TAccessibleTable::TAccessibleTable(TForm& owner) : native_(std::make_unique<Native>()) {
    orlena_table_create(this, &owner);
}

TAccessibleTable::~TAccessibleTable() {
    orlena_table_destroy(this);
}

// The name goes with the items: the program names the table before it
// first states them.
void TAccessibleTable::ItemsChanged() {
    std::vector<int> numbers;
    numbers.reserve(items_.size() * kPageTableItemNumbers);
    std::string names;
    for (const TAccessibleItem& item : items_) {
        const auto itemNumbers = ItemNumbers(item);
        numbers.insert(numbers.end(), itemNumbers.begin(), itemNumbers.end());
        names += item.name;
        names += '\n';
    }
    orlena_table_set_items(this, name_.c_str(), static_cast<int>(items_.size()), numbers.data(),
                           names.c_str(), focused_, gridRows_, gridColumns_);
}

void TAccessibleTable::ItemRenamed(int index) {
    const TAccessibleItem& item = items_[static_cast<std::size_t>(index)];
    orlena_table_set_item(this, index, ItemNumbers(item).data(), item.name.c_str());
}

void TAccessibleTable::FocusMoved() {
    orlena_table_focus(this, focused_);
}

void TAccessibleTable::Speak(const std::string& text) {
    orlena_table_announce(this, text.c_str());
}
