/*
 * Chooses items of the fixture's small menu as a player would and checks which handlers ran.
 */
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

}  // namespace
