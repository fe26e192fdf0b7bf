/*
 * Checks that requests made by item id find the item's present place in a TAccessibleTable. The
 * handlers and the focus callback write to one list of calls, so the test sees their order as well
 * as their number.
 */
#include "platform/accessible_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"

namespace {

std::vector<TAccessibleItem> ItemsWithIds(const std::vector<int>& ids) {
    std::vector<TAccessibleItem> items;
    for (const int id : ids) {
        TAccessibleItem item;
        item.id = id;
        item.name = "item " + std::to_string(id);
        items.push_back(item);
    }
    return items;
}

// A screen reader's request runs after it has been answered, by when the
// item it was made of may have moved or left the table.
TEST(AccessibleTableTest, ARequestGoesToItsItemWhereverItIsByThenAndToNoneOnceItLeft) {
    TForm form{*Application};
    TAccessibleTable table{form};
    std::vector<std::string> calls;
    table.OnActivate = [&](int index) { calls.push_back("activate " + std::to_string(index)); };
    table.OnFocusRequest = [&](int index) { calls.push_back("focus " + std::to_string(index)); };
    const auto takeKeyboardFocus = [&] { calls.emplace_back("keyboard focus"); };

    table.SetItems(ItemsWithIds({10, 20, 30}), 0);
    // Item 10 leaves and the others move up: id 20 goes from index 1 to 0, and id 30 from 2 to 1.
    table.SetItems(ItemsWithIds({20, 30}), 0);
    table.ActivateById(20);
    table.FocusById(30, takeKeyboardFocus);
    table.ActivateById(10);
    table.FocusById(10, takeKeyboardFocus);
    // The keyboard focus is taken before the item is asked for. The two requests for id 10 add
    // nothing, not even a change of focus.
    EXPECT_EQ(calls, (std::vector<std::string>{"activate 0", "keyboard focus", "focus 1"}));
    EXPECT_EQ(table.IndexOfId(30), 1);
    EXPECT_EQ(table.IndexOfId(10), -1);
}

}  // namespace
