#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/status_bar.h"

inline constexpr TColor kTable = 0x008000;
inline constexpr TColor kMark = 0x0000FF;

// A form with a menu bar and a status bar whose OnPaint draws one mark, so
// that a picture tells which path produced it.
class FormTest : public ::testing::Test {
protected:
    FormTest() : menu(form), item(menu), statusBar(form) {
        item.SetCaption("&Game");
        statusBar.AddPanel(100);
        form.SetClientWidth(200);
        form.SetClientHeight(120);
        form.SetColor(kTable);
        form.OnPaint = [this] {
            ++paints;
            form.Canvas().SetBrushColor(kMark);
            form.Canvas().FillRect(TRect{10, 10, 20, 20});
        };
    }

    TForm form{*Application};
    TMainMenu menu;
    TMenuItem item;
    TStatusBar statusBar;
    int paints = 0;
};

// A form whose menu item gets its caption only after the client size has
// been set: the outer size must still make room for the menu bar.
struct FormWithLateMenuCaption {
    FormWithLateMenuCaption() {
        form.SetClientWidth(704);
        form.SetClientHeight(444);
        item.SetCaption("&Game");
    }

    TForm form{*Application};
    TMainMenu menu{form};
    TMenuItem item{menu};
};
