/*
 * Checks that the menu bar's height is added to the client height a form was given, also when the
 * captions come later.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QRect>

#include "form_fixture.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "qt_native.h"

namespace {

TEST_F(FormTest, ClientAreaIsExactlyItsSetSizeBelowTheMenuBarAndCannotBeResized) {
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    const int menuHeight = MenuBarOf(menu)->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(ClientAreaOf(form)->geometry(), QRect(0, menuHeight, 704, 444));
    EXPECT_EQ(form.Width(), 704);
    EXPECT_EQ(form.Height(), 444 + menuHeight);
    // Qt keeps a window from being resized when its minimum and maximum sizes are equal.
    EXPECT_EQ(WindowOf(form)->minimumSize(), WindowOf(form)->maximumSize());

    const Qt::WindowFlags flags = WindowOf(form)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Form, OuterSizeFollowsMenuCaptionsSetAfterTheClientSize) {
    const FormWithLateMenuCaption late;
    EXPECT_EQ(late.form.Height(), 444 + MenuBarOf(late.menu)->sizeHint().height());
    // With a hint near zero the check above would pass even if the menu were left out of the
    // height.
    EXPECT_GT(MenuBarOf(late.menu)->sizeHint().height(), 10);
}

}  // namespace
