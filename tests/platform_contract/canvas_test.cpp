/*
 * Checks canvas drawing by its pixels, mostly on the screen and in places also in the form's own
 * picture. PaintWith installs the drawing as OnPaint, shows the form, repaints it and grabs the
 * result, so background pixels reveal where nothing was drawn. The last test draws outside a paint
 * instead and relies on FlushCanvas to bring the changes to the screen.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "card_pictures.h"
#include "exception_message.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "window_test_support.h"

namespace {

constexpr TColor kBackground = 0x008000;
constexpr TColor kBrush = 0x0000FF;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        form.SetClientWidth(120);
        form.SetClientHeight(120);
        form.SetColor(kBackground);
    }

    // Draws with the canvas inside a paint and returns the screen.
    template <typename Draw>
    PixelGrid PaintWith(Draw draw) {
        // The handler stays installed after PaintWith returns, so whatever draw captures by
        // reference must still exist if the form paints again.
        form.OnPaint = [this, draw] { draw(form.Canvas()); };
        EXPECT_TRUE(ShowAndWait(form));
        form.Repaint();
        return GrabScreen(form);
    }

    TForm form{*Application};
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
    const PixelGrid screen = PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        // Covers columns 10 to 29 and rows 20 to 24; the probes below take the first and last
        // pixels inside and their neighbours outside.
        canvas.FillRect(TRect{10, 20, 30, 25});
        canvas.FillRect(TRect{50, 50, 50, 60});  // empty
    });
    EXPECT_EQ(screen.At(10, 20), kBrush);
    EXPECT_EQ(screen.At(29, 24), kBrush);
    EXPECT_EQ(screen.At(30, 24), kBackground);
    EXPECT_EQ(screen.At(29, 25), kBackground);
    EXPECT_EQ(screen.At(9, 20), kBackground);
    EXPECT_EQ(screen.At(50, 55), kBackground);
}

TEST_F(CanvasTest, EllipseIsInscribedFilledWithTheBrushAndOutlinedInBlack) {
    const PixelGrid screen = PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        canvas.Ellipse(10, 10, 30, 30);
    });
    // Along the middle row the outline runs from left to right - 1.
    int first = -1;
    int last = -1;
    // Notes the first and last pixels in row 20 that differ from the background, whatever their
    // colour, so both outline and filling count.
    for (int x = 0; x < 60; ++x) {
        if (screen.At(x, 20) != kBackground) {
            if (first < 0) first = x;
            last = x;
        }
    }
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 29);
    EXPECT_EQ(screen.At(10, 20), clBlack);
    EXPECT_EQ(screen.At(29, 20), clBlack);
    EXPECT_EQ(screen.At(20, 20), kBrush);
    EXPECT_EQ(screen.At(10, 10), kBackground) << "corners lie outside";
    EXPECT_EQ(screen.At(29, 29), kBackground);
}

TEST_F(CanvasTest, DrawPutsTheSheetCellAtItsPointUnscaled) {
    const TImageList images(1.0);
    constexpr int kIndex = 5;
    const PixelGrid screen = PaintWith([&](TCanvas& canvas) { canvas.Draw(7, 9, images, kIndex); });

    const PixelGrid cell = SheetCell(CardSheet(1.0), kIndex, 1);
    // Comparing the stored picture as well as the screen tells a wrong drawing from a wrong
    // transfer to the screen.
    EXPECT_TRUE(GrabPicture(form).Part(7, 9, TImageList::kImageWidth, TImageList::kImageHeight) ==
                cell);
    EXPECT_TRUE(screen.Part(7, 9, TImageList::kImageWidth, TImageList::kImageHeight) == cell);
    EXPECT_EQ(screen.At(6, 9), kBackground);
}

TEST_F(CanvasTest, DrawRefusesAnIndexOutsideTheImageSet) {
    const TImageList images(1.0);
    // These are the nearest invalid indexes on either side of 0..42.
    for (const int index : {-1, 43}) {
        EXPECT_EQ(MessageOf([&] { form.Canvas().Draw(0, 0, images, index); }),
                  "Card image index " + std::to_string(index) +
                      " is out of range; valid indexes are 0..42.");
    }
}

// An ellipse's outline may reach past its rectangle's ends (Qt's does for a
// flat one); drawing outside a paint must still bring every changed pixel to
// the screen.
TEST_F(CanvasTest, ImmediateDrawingOfAFlatEllipseReachesTheScreenWhole) {
    ASSERT_TRUE(ShowAndWait(form));
    form.Canvas().SetBrushColor(kBrush);
    form.Canvas().Ellipse(10, 60, 110, 64);
    form.FlushCanvas();

    // The whole client area is compared, so an outline pixel outside the rectangle that was drawn
    // but not flushed would show up as a difference.
    EXPECT_TRUE(GrabScreen(form) == GrabPicture(form));
}

}  // namespace
