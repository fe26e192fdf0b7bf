/*
 * Checks a label lying on a coloured form by counting pixels of the letter and table colours in a
 * screen grab, and by clicking on it. The fixture gives the label large yellow text, and the tests
 * then switch its visibility.
 */
#include "platform/label.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "screen_grab.h"
#include "shown_form.h"

namespace {

constexpr TColor kTable = 0x008000;

class LabelTest : public ::testing::Test {
protected:
    LabelTest() {
        form.SetClientWidth(300);
        form.SetClientHeight(120);
        form.SetColor(kTable);
        label.SetBounds(20, 10, 250, 75);
        label.SetFont(TFont{"Liberation Sans", 64, true, clYellow});
        label.SetCaption("ПОБЕДА");
    }

    int CountPixels(const QImage& image, TColor color) const {
        int count = 0;
        // The loops cover just the label's bounds: 10 + 75 = 85 rows down and 20 + 250 = 270
        // columns across.
        for (int y = 10; y < 85; ++y) {
            for (int x = 20; x < 270; ++x) count += PixelColor(image, x, y) == color;
        }
        return count;
    }

    TForm form{*Application};
    TLabel label{form};
};

TEST_F(LabelTest, ATransparentLabelShowsTheTableAroundItsLetters) {
    ASSERT_TRUE(ShowAndWait(form));
    const QImage screen = GrabClientArea(form);
    // The limits are loose because the letter shapes depend on the font, and smoothed edges match
    // neither colour.
    EXPECT_GT(CountPixels(screen, clYellow), 500);
    EXPECT_GT(CountPixels(screen, kTable), 5000);
    EXPECT_EQ(PixelColor(screen, 21, 84), kTable);
}

TEST_F(LabelTest, AHiddenLabelShowsNothingAndShowsAgainWhenMadeVisible) {
    label.SetVisible(false);
    EXPECT_FALSE(label.Visible());
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(CountPixels(GrabClientArea(form), clYellow), 0);

    label.SetVisible(true);
    EXPECT_TRUE(label.Visible());
    // The change reaches the screen through later events, so the test waits for it.
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return CountPixels(GrabClientArea(form), clYellow) > 500; }));
}

TEST_F(LabelTest, AVisibleLabelKeepsTheClicksMadeOnIt) {
    ASSERT_TRUE(ShowAndWait(form));
    int releases = 0;
    form.OnMouseUp = [&](TMouseButton, int, int) { ++releases; };
    ClickAt(form, Qt::LeftButton, QPoint(30, 30));
    EXPECT_EQ(releases, 0);

    label.SetVisible(false);
    // The same point now reaches the form, which shows that the label alone held back the first
    // click.
    ClickAt(form, Qt::LeftButton, QPoint(30, 30));
    EXPECT_EQ(releases, 1);
}

}  // namespace
