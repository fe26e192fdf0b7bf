#include "platform/form.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "win32_native.h"
#include "window_test_support.h"

namespace {

TEST_F(FormTest, ClientAreaIsExactlyItsSizeAndTheOuterSizeAddsFrameCaptionAndMenuBar) {
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    const HWND window = WindowOf(form);
    const SIZE client = ClientSize(window);
    EXPECT_EQ(client.cx, 704);
    EXPECT_EQ(client.cy, 444);

    // The outer size is what Windows has, read back before and after the show.
    for (const bool shown : {false, true}) {
        if (shown) {
            ASSERT_TRUE(ShowAndWait(form));
        }
        const RECT outer = WindowRect(window);
        EXPECT_EQ(form.Width(), outer.right - outer.left) << shown;
        EXPECT_EQ(form.Height(), outer.bottom - outer.top) << shown;
        const POINT origin = ClientOrigin(form);
        EXPECT_GE(origin.y - outer.top,
                  GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU))
            << "caption and menu bar lie above the client area";
        EXPECT_GT(form.Width(), 704);
        EXPECT_EQ(ClientSize(window).cy, 444) << shown;
    }

    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "no sizing frame";
}

TEST(Form, OuterSizeFollowsMenuCaptionsSetAfterTheClientSize) {
    const FormWithLateMenuCaption late;
    const RECT outer = WindowRect(WindowOf(late.form));
    EXPECT_EQ(late.form.Height(), outer.bottom - outer.top);
    EXPECT_EQ(ClientSize(WindowOf(late.form)).cy, 444);
    EXPECT_GT(late.form.Height(), 444 + GetSystemMetrics(SM_CYMENU));
}

TEST_F(FormTest, RepaintLeavesNothingForWindowsToPaint) {
    ASSERT_TRUE(ShowAndWait(form));
    InvalidateRect(WindowOf(form), nullptr, FALSE);
    form.Repaint();
    EXPECT_FALSE(GetUpdateRect(WindowOf(form), nullptr, FALSE));
}

// Windows may ask for a part of the client area only; the whole picture is
// painted and shown all the same. (Qt puts only the part it asked for on
// the screen, so this holds for this backend alone.)
TEST_F(FormTest, ASystemPaintRendersAfreshAndShowsTheWholeClientArea) {
    ASSERT_TRUE(ShowAndWait(form));
    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 200, 120});
    form.FlushCanvas();
    const int before = paints;

    RECT corner{0, 0, 5, 5};
    InvalidateRect(WindowOf(form), &corner, FALSE);
    UpdateWindow(WindowOf(form));

    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(ScreenPixel(form, 150, 50), kTable);
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark);
}

}  // namespace
