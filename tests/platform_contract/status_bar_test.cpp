/*
 * Checks the status bar's geometry, its panel texts and its refusal of unknown panels, on the
 * fixture's four panels of 150. Rectangles are read without showing the form, while the drawn
 * texts are judged by counting dark pixels on the screen.
 */
#include "platform/status_bar.h"

#include <gtest/gtest.h>

#include "exception_message.h"
#include "platform/exception.h"
#include "status_bar_fixture.h"
#include "window_test_support.h"

namespace {

// The darkness of a colour as the eye sees it, 0 (black) to 255.
int Gray(TColor color) {
    // The weights add up to 32, so white gives exactly 255. Pure red gives 255 * 11 / 32 = 87.
    return (RedOf(color) * 11 + GreenOf(color) * 16 + BlueOf(color) * 5) / 32;
}

TEST_F(StatusBarTest, CoversTheBottomRowsAndTheLastPanelRunsToTheRightEdge) {
    // The bar is 19 high: 444 - 19 = 425, and after the resize below 300 - 19 = 281.
    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 425, 704, 444}));
    EXPECT_EQ(statusBar.PanelRect(0), (TRect{0, 425, 150, 444}));
    EXPECT_EQ(statusBar.PanelRect(2), (TRect{300, 425, 450, 444}));
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 425, 704, 444}));

    form.SetClientWidth(500);
    form.SetClientHeight(300);
    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 281, 500, 300}));
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 281, 500, 300}));

    form.SetClientWidth(400);
    // Panels before the last keep their width even past the right edge at 400. The last one starts
    // at 3 * 150 = 450, so its right edge is held at 450 and its width is 0, not negative.
    EXPECT_EQ(statusBar.PanelRect(2), (TRect{300, 281, 450, 300}));
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 281, 450, 300}))
        << "empty where the panels before it reach past the right edge";
}

TEST_F(StatusBarTest, KeepsThePanelTextsAndDrawsThemInsideTheirPanels) {
    statusBar.SetPanelText(0, " Карт в колоде: 33");
    statusBar.SetPanelText(3, " Новая игра.");
    EXPECT_EQ(statusBar.PanelText(0), " Карт в колоде: 33");
    EXPECT_EQ(statusBar.PanelText(1), "");
    EXPECT_EQ(statusBar.PanelText(3), " Новая игра.");

    ASSERT_TRUE(ShowAndWait(form));
    const PixelGrid bar = GrabScreen(form).Part(0, 425, 704, 19);
    auto darkPixelsIn = [&](int left, int right) {
        int count = 0;
        // Coordinates count from the bar's own corner. Three pixels at the left, right and top and
        // the last row are skipped, so that the edges of a panel don't count as text.
        for (int y = 3; y < 18; ++y) {
            for (int x = left + 3; x < right - 3; ++x) count += Gray(bar.At(x, y)) < 100;
        }
        return count;
    };
    EXPECT_GT(darkPixelsIn(0, 150), 20) << "panel 0 shows its text";
    EXPECT_EQ(darkPixelsIn(150, 300), 0) << "panel 1 is empty";
    EXPECT_GT(darkPixelsIn(450, 704), 20) << "panel 3 shows its text";
}

TEST_F(StatusBarTest, APanelThatDoesNotExistIsAnError) {
    // The nearest indexes on both sides of the valid 0 to 3.
    for (const int panel : {-1, 4}) {
        EXPECT_THROW(statusBar.SetPanelText(panel, "x"), Exception) << panel;
        EXPECT_THROW(statusBar.PanelText(panel), Exception) << panel;
        EXPECT_THROW(statusBar.PanelRect(panel), Exception) << panel;
    }
    EXPECT_EQ(MessageOf([&] { statusBar.SetPanelText(4, "x"); }),
              "Status bar panel 4 does not exist; there are 4.");
}

}  // namespace
