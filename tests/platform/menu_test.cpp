/*
 * Checks the menu layer through the Qt actions behind it: the fixture's items must appear as
 * nested submenus in order, and marks must follow SetChecked alone.
 */
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "menu_fixture.h"
#include "qt_native.h"

namespace {

// Keeps the order of the actions, so one list comparison checks both captions and order.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    return captions;
}

TEST_F(MenuTest, ItemsOpenAsSubmenusInTheOrderMade) {
    const QList<QAction*> bar = MenuBarOf(menu)->actions();
    EXPECT_EQ(Captions(bar), QStringList({"&Игра", "На&стройки"}));
    // Stops the test here, as the next line would follow a null pointer.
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
    // Qt by itself flips the mark of a checkable action when it is triggered, so this would clear
    // back2's mark if the layer let it.
    ActionOf(back2)->trigger();
    ActionOf(back1)->trigger();

    EXPECT_TRUE(ActionOf(back2)->isChecked());
    EXPECT_FALSE(ActionOf(back1)->isCheckable()) << "an unchecked item shows no box";

    back2.SetChecked(false);
    EXPECT_FALSE(ActionOf(back2)->isChecked());
}

}  // namespace
