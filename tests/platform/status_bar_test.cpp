/*
 * Checks the status bar's layout, its texts as stored and as drawn, and its errors for panel
 * numbers out of range. The fixture adds four panels of 150 before it sizes the form, so the
 * layout has to follow the client size set later.
 */
#include "platform/status_bar.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "screen_grab.h"
#include "shown_form.h"

namespace {

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        for (int panel = 0; panel < 4; ++panel) statusBar.AddPanel(150);
        form.SetClientWidth(704);
        form.SetClientHeight(444);
    }

    TForm form{*Application};
    TStatusBar statusBar{form};
};

TEST_F(StatusBarTest, CoversTheBottomRowsAndTheLastPanelRunsToTheRightEdge) {
    // The bar is 19 high, so its top is 444 - 19 = 425.
    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 425, 704, 444}));
    EXPECT_EQ(statusBar.PanelRect(0), (TRect{0, 425, 150, 444}));
    EXPECT_EQ(statusBar.PanelRect(2), (TRect{300, 425, 450, 444}));
    // Starts at 3 * 150 = 450 and runs on to 704 instead of ending at 600.
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 425, 704, 444}));

    form.SetClientWidth(500);
    form.SetClientHeight(300);
    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 281, 500, 300}));
    // In a narrower form the last panel shrinks below its own 150, here to 50.
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 281, 500, 300}));
}

TEST_F(StatusBarTest, KeepsThePanelTextsAndDrawsThemInsideTheirPanels) {
    statusBar.SetPanelText(0, " Карт в колоде: 33");
    statusBar.SetPanelText(3, " Новая игра.");
    EXPECT_EQ(statusBar.PanelText(0), " Карт в колоде: 33");
    EXPECT_EQ(statusBar.PanelText(1), "");
    EXPECT_EQ(statusBar.PanelText(3), " Новая игра.");

    ASSERT_TRUE(ShowAndWait(form));
    const QImage bar = GrabClientArea(form).copy(0, 425, 704, 19);
    auto darkPixelsIn = [&](int left, int right) {
        int count = 0;
        for (int y = 3; y < 18; ++y) {
            // The margin of 3 pixels at either side keeps the panel edges out of the count.
            for (int x = left + 3; x < right - 3; ++x) count += qGray(bar.pixel(x, y)) < 100;
        }
        return count;
    };
    EXPECT_GT(darkPixelsIn(0, 150), 20) << "panel 0 shows its text";
    // This would also catch text of panel 0 running over into its neighbour.
    EXPECT_EQ(darkPixelsIn(150, 300), 0) << "panel 1 is empty";
    EXPECT_GT(darkPixelsIn(450, 704), 20) << "panel 3 shows its text";
}

TEST_F(StatusBarTest, APanelThatDoesNotExistIsAnError) {
    // The nearest numbers outside the valid range 0 to 3.
    for (const int panel : {-1, 4}) {
        EXPECT_THROW(statusBar.SetPanelText(panel, "x"), Exception) << panel;
        EXPECT_THROW(statusBar.PanelText(panel), Exception) << panel;
    }
    // EXPECT_THROW does not look at the message, so it is caught here; the loop above already
    // fails if this call does not throw.
    try {
        statusBar.SetPanelText(4, "x");
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Status bar panel 4 does not exist; there are 4.");
    }
}

}  // namespace
