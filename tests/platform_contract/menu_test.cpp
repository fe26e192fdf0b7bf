#include "platform/menu.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "window_test_support.h"

namespace {

TEST_F(MenuTest, ChoosingAnItemRunsItsOnClickAndLeavesCheckedAlone) {
    back2.SetChecked(true);
    int clicks1 = 0;
    int clicks2 = 0;
    back1.OnClick = [&] { ++clicks1; };
    back2.OnClick = [&] { ++clicks2; };

    Choose(form, back2);
    // The unmarked item is chosen last, so a mark that followed the choice would move here.
    Choose(form, back1);

    EXPECT_EQ(clicks1, 1);
    EXPECT_EQ(clicks2, 1);
    EXPECT_TRUE(back2.Checked());
    EXPECT_FALSE(back1.Checked());
    EXPECT_EQ(newGame.Caption(), "&Новая игра") << "the mnemonic as given";
}

// The key chooses its item from the window's client area, as the menu
// would, and the menu shows it beside the caption, which stays as given.
TEST_F(MenuTest, AShortCutShowsBesideItsItemAndChoosesItFromTheWindow) {
    int clicks = 0;
    newGame.OnClick = [&] { ++clicks; };
    newGame.SetShortCut(TShortCut::F2);
    ASSERT_TRUE(ShowAndWait(form));

    PressShortCut(form, TShortCut::F1);
    EXPECT_EQ(clicks, 0) << "a key that no item has chooses nothing";
    PressShortCut(form, TShortCut::F2);
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(ShownShortCut(newGame), "F2");
    EXPECT_EQ(ShownShortCut(back1), "");
    EXPECT_EQ(newGame.Caption(), "&Новая игра");

    newGame.SetShortCut(TShortCut::None);
    EXPECT_EQ(ShownShortCut(newGame), "");
    PressShortCut(form, TShortCut::F2);
    EXPECT_EQ(clicks, 1) << "a shortcut taken away chooses nothing";
}

}  // namespace
