/*
 * Checks the canvas pixel by pixel: rectangles, ellipses and card images are drawn on a small form
 * and compared with what the screen shows. Most tests draw from the form's paint handler through
 * PaintWith, while the last draws outside a paint and has to flush the canvas itself.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/qt/client_surface.h"
#include "qt_native.h"
#include "screen_grab.h"
#include "shown_form.h"

namespace {

// Background, brush and the black outline are three different colours, so one pixel tells which of
// them was drawn there.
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
    QImage PaintWith(Draw draw) {
        // The handler keeps its own copy of draw, as it stays on the form after this call and may
        // run again at a later paint.
        form.OnPaint = [this, draw] { draw(form.Canvas()); };
        EXPECT_TRUE(ShowAndWait(form));
        form.Repaint();
        return GrabClientArea(form);
    }

    TForm form{*Application};
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
    const QImage screen = PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        // Covers x from 10 to 29 and y from 20 to 24, which is 20 by 5 pixels.
        canvas.FillRect(TRect{10, 20, 30, 25});
    });
    EXPECT_EQ(PixelColor(screen, 10, 20), kBrush);
    EXPECT_EQ(PixelColor(screen, 29, 24), kBrush);
    EXPECT_EQ(PixelColor(screen, 30, 24), kBackground);
    EXPECT_EQ(PixelColor(screen, 29, 25), kBackground);
    EXPECT_EQ(PixelColor(screen, 9, 20), kBackground);
}

TEST_F(CanvasTest, EllipseIsInscribedFilledWithTheBrushAndOutlinedInBlack) {
    const QImage screen = PaintWith([](TCanvas& canvas) {
        canvas.SetBrushColor(kBrush);
        canvas.Ellipse(10, 10, 30, 30);
    });
    // Along the middle row the outline runs from left to right - 1.
    int first = -1;
    int last = -1;
    // Goes on to x = 59, well past the right edge at 30, so an outline that is too wide is
    // noticed.
    for (int x = 0; x < 60; ++x) {
        if (PixelColor(screen, x, 20) != kBackground) {
            if (first < 0) first = x;
            last = x;
        }
    }
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 29);
    EXPECT_EQ(PixelColor(screen, 10, 20), clBlack);
    EXPECT_EQ(PixelColor(screen, 29, 20), clBlack);
    EXPECT_EQ(PixelColor(screen, 20, 20), kBrush);
    EXPECT_EQ(PixelColor(screen, 10, 10), kBackground) << "corners lie outside";
    EXPECT_EQ(PixelColor(screen, 29, 29), kBackground);
}

TEST_F(CanvasTest, DrawPutsTheImageAtItsPointUnscaled) {
    const TImageList images(1.0);
    const QImage screen = PaintWith([&](TCanvas& canvas) { canvas.Draw(7, 9, images, 0); });

    QImage expected(TImageList::kImageWidth, TImageList::kImageHeight, QImage::Format_RGB32);
    QPainter painter(&expected);
    // The expected card is painted without the canvas, at the origin of a card-sized image. A
    // shift or scaling by the canvas would make it differ from the part cut out at (7, 9).
    images.GetNative().Draw(painter, 0, 0, 0);
    painter.end();
    EXPECT_EQ(screen.copy(7, 9, TImageList::kImageWidth, TImageList::kImageHeight), expected);
    EXPECT_EQ(PixelColor(screen, 6, 9), kBackground);
}

// Qt's outline of a flat ellipse reaches past its rectangle's ends; drawing
// outside a paint must still bring every changed pixel to the screen.
TEST_F(CanvasTest, ImmediateDrawingOfAFlatEllipseReachesTheScreenWhole) {
    ASSERT_TRUE(ShowAndWait(form));
    form.Canvas().SetBrushColor(kBrush);
    form.Canvas().Ellipse(10, 60, 110, 64);
    form.FlushCanvas();

    // QImage treats images of different formats as unequal even if their pixels agree, hence the
    // conversion.
    EXPECT_EQ(GrabClientArea(form), PictureOf(form).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
