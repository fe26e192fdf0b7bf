#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/menu.h"

// The game's menu bar in small: two menus, one with a submenu of two items.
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
