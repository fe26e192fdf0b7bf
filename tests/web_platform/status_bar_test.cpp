#include "platform/status_bar.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/exception.h"
#include "platform/form.h"

// The game's four panels of 150 on a client area of 704 x 444: the last
// runs to the right edge, all 19 pixels high at the bottom.
TEST(WebStatusBar, PanelsLieSideBySideAtTheBottom) {
    TForm form(*Application);
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    TStatusBar bar(form);
    for (int i = 0; i < 4; ++i) bar.AddPanel(150);
    EXPECT_EQ(bar.BoundsRect(), (TRect{0, 425, 704, 444}));
    EXPECT_EQ(bar.PanelRect(0), (TRect{0, 425, 150, 444}));
    EXPECT_EQ(bar.PanelRect(2), (TRect{300, 425, 450, 444}));
    EXPECT_EQ(bar.PanelRect(3), (TRect{450, 425, 704, 444}));
    bar.SetPanelText(3, "Новая игра.");
    EXPECT_EQ(bar.PanelText(3), "Новая игра.");
    EXPECT_THROW(bar.SetPanelText(4, "x"), Exception);
    EXPECT_THROW(bar.PanelText(-1), Exception);
}
