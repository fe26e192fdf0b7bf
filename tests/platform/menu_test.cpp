#include "platform/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/application.h"
#include "platform/form.h"
#include "qt_native.h"

namespace {

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    return captions;
}

class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        game.SetCaption("&Игра");
        newGame.SetCaption("&Новая игра");
        settings.SetCaption("На&стройки");
        backs.SetCaption("Смена рубашки");
        back1.SetCaption("Рубашка № 1");
        back2.SetCaption("Рубашка № 2");
    }

    TForm form{*Application};
    TMainMenu menu{form};
    TMenuItem game{menu};
    TMenuItem newGame{game};
    TMenuItem settings{menu};
    TMenuItem backs{settings};
    TMenuItem back1{backs};
    TMenuItem back2{backs};
};

TEST_F(MenuTest, ItemsOpenAsSubmenusInTheOrderMade) {
    const QList<QAction*> bar = MenuBarOf(menu)->actions();
    EXPECT_EQ(Captions(bar), QStringList({"&Игра", "На&стройки"}));
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_EQ(Captions(bar[0]->menu()->actions()), QStringList({"&Новая игра"}));
    QMenu* settingsMenu = bar[1]->menu();
    ASSERT_NE(settingsMenu, nullptr);
    QMenu* backsMenu = settingsMenu->actions().at(0)->menu();
    ASSERT_NE(backsMenu, nullptr);
    EXPECT_EQ(Captions(backsMenu->actions()), QStringList({"Рубашка № 1", "Рубашка № 2"}));
    EXPECT_EQ(ActionOf(newGame)->menu(), nullptr) << "a command opens nothing";
}

TEST_F(MenuTest, OnlyACheckedItemShowsAMarkAndChoosingLeavesTheMarkAlone) {
    back2.SetChecked(true);
    int clicks1 = 0;
    int clicks2 = 0;
    back1.OnClick = [&] { ++clicks1; };
    back2.OnClick = [&] { ++clicks2; };

    ActionOf(back2)->trigger();
    ActionOf(back1)->trigger();

    EXPECT_EQ(clicks1, 1);
    EXPECT_EQ(clicks2, 1);
    EXPECT_TRUE(back2.Checked());
    EXPECT_TRUE(ActionOf(back2)->isChecked());
    EXPECT_FALSE(back1.Checked());
    EXPECT_FALSE(ActionOf(back1)->isCheckable()) << "an unchecked item shows no box";

    back2.SetChecked(false);
    EXPECT_FALSE(ActionOf(back2)->isChecked());
}

}  // namespace
