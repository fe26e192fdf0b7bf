/*
 * Checks a menu built through the platform classes by reading back the native Win32 menu behind
 * it. The two helpers turn native state into plain values: one lists the captions of a menu by
 * position, the other reads an item's check mark. The tests start from the fixture's form and
 * items.
 */
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/win32/utf16.h"
#include "win32_native.h"
#include "window_test_support.h"

namespace {

std::vector<std::string> Captions(HMENU menu) {
    std::vector<std::string> captions;
    // GetMenuItemCount gives -1 for a bad handle, so the loop then yields an empty list.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
        captions.push_back(Utf8FromUtf16(text));
    }
    return captions;
}

bool MarkShown(const TMenuItem& item) {
    // The item must still be in its menu: for a missing position GetMenuState returns all bits
    // set, which would read as checked.
    return (GetMenuState(ContainerOf(item), PositionOf(item), MF_BYPOSITION) & MF_CHECKED) != 0;
}

TEST_F(MenuTest, IsTheWindowsMenuBarWithSubmenusInTheOrderMadeAndTheMnemonicsAsGiven) {
    const HMENU bar = MenuBarOf(menu);
    EXPECT_EQ(GetMenu(WindowOf(form)), bar);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"&Игра", "На&стройки"}));
    const HMENU gameMenu = GetSubMenu(bar, 0);
    ASSERT_NE(gameMenu, nullptr);
    EXPECT_EQ(Captions(gameMenu), std::vector<std::string>{"&Новая игра"});
    // The backs menu is nested one level deeper: entry 0 of the bar's entry 1.
    const HMENU backsMenu = GetSubMenu(GetSubMenu(bar, 1), 0);
    ASSERT_NE(backsMenu, nullptr);
    EXPECT_EQ(Captions(backsMenu), (std::vector<std::string>{"Рубашка № 1", "Рубашка № 2"}));
    EXPECT_EQ(GetSubMenu(gameMenu, 0), nullptr) << "a command opens nothing";
}

TEST_F(MenuTest, CheckMarksFollowCheckedAndChoosingAnItemLeavesThemAlone) {
    back2.SetChecked(true);

    Choose(form, back2);
    Choose(form, back1);

    EXPECT_TRUE(MarkShown(back2));
    EXPECT_FALSE(MarkShown(back1));

    back2.SetChecked(false);
    EXPECT_FALSE(MarkShown(back2));
}

TEST_F(MenuTest, AnItemThatGoesLeavesItsMenu) {
    {
        // The inner scope destroys back3 before the second count, leaving two of the three
        // entries.
        TMenuItem back3(backs);
        back3.SetCaption("Рубашка № 3");
        EXPECT_EQ(GetMenuItemCount(ContainerOf(back1)), 3);
    }
    EXPECT_EQ(Captions(ContainerOf(back1)),
              (std::vector<std::string>{"Рубашка № 1", "Рубашка № 2"}));
}

}  // namespace
