/*
 * Checks how a label is drawn over its form and how it takes the mouse. Letters, form colour and
 * OnPaint's colour all differ, so counting or probing pixels on the screen tells which layer is on
 * top. The form must be shown before its pixels are read.
 */
#include "platform/label.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "window_test_support.h"

namespace {

constexpr TColor kTable = 0x008000;

class LabelTest : public ::testing::Test {
protected:
    LabelTest() {
        form.SetClientWidth(300);
        form.SetClientHeight(120);
        form.SetColor(kTable);
        // The label covers x 20 to 269 and y 10 to 84, so (21, 84) is in its bottom left corner,
        // away from the letters, and x = 271 is past its right edge.
        label.SetBounds(20, 10, 250, 75);
        label.SetFont(TFont{"Arial", 64, true, clYellow});
        label.SetCaption("ПОБЕДА");
    }

    // Pixels of `color` on the screen within the label's bounds.
    int CountPixels(TColor color) const { return GrabScreen(form).Count(color, 20, 10, 250, 75); }

    // The label is built on the form, so the form has to be declared before it.
    TForm form{*Application};
    TLabel label{form};
};

TEST_F(LabelTest, ATransparentLabelShowsTheTableAroundItsLettersAndStaysOffThePicture) {
    EXPECT_TRUE(label.Transparent()) << "a new label is transparent";
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_GT(CountPixels(clYellow), 500);
    EXPECT_GT(CountPixels(kTable), 5000);
    EXPECT_EQ(ScreenPixel(form, 21, 84), kTable);
    EXPECT_EQ(ScreenPixel(form, 271, 50), kTable) << "clipped to its bounds";
    // The label lies over the picture, like a control: drawing goes under it.
    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 300, 120});
    form.FlushCanvas();
    EXPECT_GT(CountPixels(clYellow), 500);
    EXPECT_EQ(PicturePixel(form, 100, 40), 0x003000u);
}

TEST_F(LabelTest, AnOpaqueLabelFillsItsBoundsWithTheFormColour) {
    // OnPaint covers the whole client area in red. Red at x = 19, just left of the label, and none
    // within its bounds shows that the label's fill lies over what OnPaint drew.
    form.OnPaint = [this] {
        form.Canvas().SetBrushColor(0x0000FF);
        form.Canvas().FillRect(TRect{0, 0, 300, 120});
    };
    label.SetTransparent(false);
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(ScreenPixel(form, 21, 84), kTable);
    EXPECT_EQ(ScreenPixel(form, 19, 84), 0x0000FFu);
    EXPECT_EQ(CountPixels(0x0000FF), 0);
}

TEST_F(LabelTest, AHiddenLabelShowsNothingAndShowsAgainWhenMadeVisible) {
    label.SetVisible(false);
    EXPECT_FALSE(label.Visible());
    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(CountPixels(clYellow), 0);

    label.SetVisible(true);
    EXPECT_TRUE(label.Visible());
    // The label comes back on the screen through the event loop, so the test waits for its
    // letters.
    EXPECT_TRUE(ProcessEventsUntil([&] { return CountPixels(clYellow) > 500; }));
    EXPECT_EQ(label.Caption(), "ПОБЕДА");
    EXPECT_EQ(label.BoundsRect(), (TRect{20, 10, 270, 85}));
}

TEST_F(LabelTest, AVisibleLabelKeepsTheClicksMadeOnIt) {
    ASSERT_TRUE(ShowAndWait(form));
    int releases = 0;
    form.OnMouseUp = [&](TMouseButton, int, int) { ++releases; };
    ClickAt(form, TMouseButton::mbLeft, 30, 30);
    EXPECT_EQ(releases, 0);

    label.SetVisible(false);
    ClickAt(form, TMouseButton::mbLeft, 30, 30);
    EXPECT_EQ(releases, 1);
}

}  // namespace
