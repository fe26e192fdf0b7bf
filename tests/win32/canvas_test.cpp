/*
 * Checks the canvas by reading pixels back, from the screen and from the form's own picture.
 * PaintWith installs the drawing as the form's OnPaint, shows the form and repaints it, so the
 * pixels can be read once it returns. The background colour marks places the drawing must not
 * touch. The index check alone calls the canvas directly, outside a paint.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "message_pump.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/win32/image_list_native.h"
#include "screen_pixels.h"
#include "win32_native.h"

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

    // Draws with the canvas inside a paint, shown on the screen.
    template <typename Draw>
    void PaintWith(Draw draw) {
        // OnPaint outlives this call, so it keeps a copy of `draw`. What `draw` itself captures by
        // reference must still exist whenever the form paints.
        form.OnPaint = [this, draw] { draw(form.Canvas()); };
        // ASSERT_TRUE needs a void function and leaves only PaintWith, not the test that called
        // it.
        ASSERT_TRUE(ShowAndWait(form));
        form.Repaint();
    }

    TForm form{*Application};
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
    PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        canvas.FillRect(TRect{10, 20, 30, 25});
        canvas.FillRect(TRect{50, 50, 50, 60});  // empty
    });
    // The rectangle covers columns 10 to 29 and rows 20 to 24, so (29, 24) is its last pixel and
    // column 30 and row 25 are the first outside.
    EXPECT_EQ(ScreenPixel(form, 10, 20), kBrush);
    EXPECT_EQ(ScreenPixel(form, 29, 24), kBrush);
    EXPECT_EQ(ScreenPixel(form, 30, 24), kBackground);
    EXPECT_EQ(ScreenPixel(form, 29, 25), kBackground);
    EXPECT_EQ(ScreenPixel(form, 9, 20), kBackground);
    EXPECT_EQ(ScreenPixel(form, 50, 55), kBackground);
}

TEST_F(CanvasTest, EllipseIsInscribedFilledWithTheBrushAndOutlinedInBlack) {
    PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        canvas.Ellipse(10, 10, 30, 30);
    });
    // Along the middle row the outline runs from left to right - 1.
    const ScreenGrab screen(form);
    // Stays -1 if nothing was drawn in the row, which then fails the check for 10.
    int first = -1;
    int last = -1;
    for (int x = 0; x < 60; ++x) {
        if (screen.At(x, 20) != kBackground) {
            if (first < 0) first = x;
            last = x;
        }
    }
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 29);
    EXPECT_EQ(ScreenPixel(form, 10, 20), clBlack);
    EXPECT_EQ(ScreenPixel(form, 29, 20), clBlack);
    EXPECT_EQ(ScreenPixel(form, 20, 20), kBrush);
    EXPECT_EQ(ScreenPixel(form, 10, 10), kBackground) << "corners lie outside";
    EXPECT_EQ(ScreenPixel(form, 29, 29), kBackground);
}

TEST_F(CanvasTest, DrawPutsTheSheetCellAtItsPointUnscaled) {
    const TImageList images(1.0);
    constexpr int kIndex = 5;
    PaintWith([&](TCanvas& canvas) { canvas.Draw(7, 9, images, kIndex); });

    // Cells are numbered row by row from the top left: the remainder gives the column, the
    // quotient the row.
    const int cellLeft = (kIndex % TImageList::kSheetColumns) * TImageList::kImageWidth;
    const int cellTop = (kIndex / TImageList::kSheetColumns) * TImageList::kImageHeight;
    int wrong = 0;
    for (int y = 0; y < TImageList::kImageHeight; ++y) {
        for (int x = 0; x < TImageList::kImageWidth; ++x) {
            // Adds 1 for each differing pixel, so a bad picture gives one failure with a count
            // instead of thousands. One pixel is compared with one pixel because the sheet was
            // made for scale 1.0.
            wrong += PictureOf(form).PixelAt(7 + x, 9 + y) !=
                     images.GetNative().SheetPixel(cellLeft + x, cellTop + y);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ScreenPixel(form, 6, 9), kBackground);
    EXPECT_EQ(ScreenPixel(form, 7, 9), images.GetNative().SheetPixel(cellLeft, cellTop));
}

TEST_F(CanvasTest, DrawRefusesAnIndexOutsideTheImageSet) {
    const TImageList images(1.0);
    // These are the nearest indexes outside 0..42, one at each end.
    for (const int index : {-1, 43}) {
        try {
            form.Canvas().Draw(0, 0, images, index);
            ADD_FAILURE() << index << " was drawn";
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Card image index " + std::to_string(index) +
                                                     " is out of range; valid indexes are 0..42.");
        }
    }
}

}  // namespace
