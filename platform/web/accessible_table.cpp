#include "platform/accessible_table.h"

// The page shows the table on its canvas alone for now: the items are kept
// for the page's accessible grid to come, which will lay focusable elements
// over them, and nothing is told to the page yet.
class TAccessibleTable::Native {};

TAccessibleTable::TAccessibleTable(TForm&) : native_(std::make_unique<Native>()) {}

TAccessibleTable::~TAccessibleTable() = default;

void TAccessibleTable::ItemsChanged() {}

void TAccessibleTable::ItemRenamed(int) {}

void TAccessibleTable::FocusMoved() {}

void TAccessibleTable::Speak(const std::string&) {}
