/*
 * Checks a form on a real window: painting, drawing between paints, mouse releases, centring and
 * closing. The fixture's OnPaint draws one mark and counts its runs, so a pixel and the count
 * together tell whether a paint cycle or a direct drawing made what is seen. Tests that read the
 * screen or click first wait for the form to be shown. The form's own picture and the screen are
 * read separately, because drawing reaches the picture first and the screen only after a flush or
 * once events are handled.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "form_fixture.h"
#include "platform/application.h"
#include "platform/label.h"
#include "platform/screen.h"
#include "window_test_support.h"

namespace {

TEST_F(FormTest, RepaintDoesNothingBeforeTheFirstShow) {
    form.Repaint();
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, RepaintFillsWithTheFormColourRunsOnPaintAndShowsItBeforeReturning) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x00FFFF);
    // Showing the form has already painted it, so the count is compared with its value here and
    // not with a fixed number.
    const int before = paints;

    form.Repaint();

    EXPECT_EQ(paints, before + 1);
    const PixelGrid picture = GrabPicture(form);
    const PixelGrid screen = GrabScreen(form);
    struct Probe {
        int x, y;
        TColor color;
    };
    // The mark's rectangle leaves out its right and bottom edges: (19, 19) is its last pixel and
    // (20, 20) is the form's colour again. With a status bar 19 high on a client height of 120, y
    // = 100 is the last row above the bar.
    for (const Probe& probe : {Probe{0, 0, 0x00FFFF}, Probe{10, 10, kMark}, Probe{19, 19, kMark},
                               Probe{20, 20, 0x00FFFF}, Probe{199, 100, 0x00FFFF}}) {
        EXPECT_EQ(picture.At(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
        EXPECT_EQ(screen.At(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
    }
}

TEST_F(FormTest, AColourChangeRepaintsTheClientArea) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x400000);
    // The new colour may reach the screen only with later events, so the test polls for it. The
    // mark at (15, 15) then shows that OnPaint ran after the fill.
    EXPECT_TRUE(ProcessEventsUntil([&] { return ScreenPixel(form, 50, 50) == 0x400000; }));
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark);
}

TEST_F(FormTest, DrawingOutsideAPaintReachesTheScreenWithoutOnPaintAndUnderTheStatusBar) {
    ASSERT_TRUE(ShowAndWait(form));
    const int before = paints;

    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 200, 120});
    EXPECT_EQ(PicturePixel(form, 15, 15), 0x003000u) << "drawn into the picture at once";
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark) << "not yet on the screen";
    form.FlushCanvas();

    PixelGrid screen = GrabScreen(form);
    EXPECT_EQ(screen.At(15, 15), 0x003000u) << "OnPaint's mark was drawn over";
    EXPECT_EQ(screen.At(150, 50), 0x003000u);
    EXPECT_NE(screen.At(150, 110), 0x003000u) << "the status bar lies on top";

    // Without a flush it shows once the current event has been handled.
    form.Canvas().SetBrushColor(0x300000);
    // This fill starts at x = 100, so (50, 25) must keep the colour of the first fill: drawings
    // outside a paint add up in the picture until a paint cycle replaces them.
    form.Canvas().FillRect(TRect{100, 0, 200, 50});
    SettleEvents();
    screen = GrabScreen(form);
    EXPECT_EQ(screen.At(150, 25), 0x300000u);
    EXPECT_EQ(screen.At(50, 25), 0x003000u);
    EXPECT_EQ(paints, before);

    // A paint cycle draws the table again.
    form.Repaint();
    // The point (150, 50) lies just below the second fill, whose bottom edge 50 is left out, so it
    // held the first fill until this repaint.
    EXPECT_EQ(ScreenPixel(form, 150, 50), kTable);
}

TEST_F(FormTest, OnlyReleasesOverTheClientAreaReachOnMouseUpInClientCoordinates) {
    TLabel label(form);
    label.SetBounds(120, 10, 40, 20);
    ASSERT_TRUE(ShowAndWait(form));
    std::vector<std::tuple<TMouseButton, int, int>> releases;
    form.OnMouseUp = [&](TMouseButton button, int x, int y) {
        releases.emplace_back(button, x, y);
    };

    // Press and release differ by one pixel, so the expected (31, 41) proves that the release
    // point is reported.
    PressAt(form, TMouseButton::mbLeft, 30, 40);
    EXPECT_TRUE(releases.empty()) << "a press is no click";
    ReleaseAt(form, TMouseButton::mbLeft, 31, 41);
    ClickAt(form, TMouseButton::mbRight, 0, 0);
    ClickAt(form, TMouseButton::mbMiddle, 199, 100);
    ClickAt(form, TMouseButton::mbLeft, 50, 110);  // on the status bar
    ClickAt(form, TMouseButton::mbLeft, 130, 15);  // on the visible label
    // The label covers x 120 to 159 and y 10 to 29. The same click at (130, 15) is kept by the
    // label while it is visible and reaches the form once it is hidden, so it is expected once.
    label.SetVisible(false);
    ClickAt(form, TMouseButton::mbLeft, 130, 15);
    // A double click is two clicks.
    ClickAt(form, TMouseButton::mbLeft, 60, 60);
    ClickAt(form, TMouseButton::mbLeft, 60, 60);

    const std::vector<std::tuple<TMouseButton, int, int>> expected = {
        {TMouseButton::mbLeft, 31, 41},     {TMouseButton::mbRight, 0, 0},
        {TMouseButton::mbMiddle, 199, 100}, {TMouseButton::mbLeft, 130, 15},
        {TMouseButton::mbLeft, 60, 60},     {TMouseButton::mbLeft, 60, 60},
    };
    EXPECT_EQ(releases, expected);
}

TEST(DesktopCenterOffset, CentresAndRaisesNegativeOffsetsToZero) {
    struct Case {
        int desktop, window, offset;
    };
    // Half of the spare room, rounded down: (1024 - 710) / 2 = 157, and 1025 gives 157 as well. A
    // window larger than the desktop gives 0, even when it is larger by one pixel only.
    const Case cases[] = {
        {1024, 710, 157}, {768, 490, 139}, {1025, 710, 157},
        {700, 700, 0},    {640, 710, 0},   {600, 601, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopCenterOffset(c.desktop, c.window), c.offset)
            << c.desktop << " and " << c.window;
    }
}

TEST_F(FormTest, ADesktopCentredFormIsCentredOnItsFirstShowOnly) {
    form.SetPosition(TPosition::poDesktopCenter);
    form.SetLeft(-40);
    form.SetTop(5);
    EXPECT_EQ(form.Left(), -40);
    EXPECT_EQ(form.Top(), 5);
    const int width = form.Width();
    const int height = form.Height();

    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(form.Left(), ScreenLeft() + DesktopCenterOffset(ScreenWidth(), width));
    EXPECT_EQ(form.Top(), ScreenTop() + DesktopCenterOffset(ScreenHeight(), height));

    form.Close();
    // A second show must keep this position; centring again would overwrite the 3.
    form.SetLeft(3);
    form.Show();
    EXPECT_EQ(form.Left(), 3);
}

TEST_F(FormTest, ClosingTheWindowHidesItAndEndsNoRunOfAnotherForm) {
    ASSERT_TRUE(ShowAndWait(form));
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(Application->Terminated()) << "not the main form";
}

TEST_F(FormTest, BeforeDestructionHidesTheWindowThenRunsOnDestroyOnce) {
    ASSERT_TRUE(ShowAndWait(form));
    int destroys = 0;
    bool hiddenFirst = false;
    form.OnDestroy = [&] {
        ++destroys;
        hiddenFirst = !form.Visible();
    };
    form.BeforeDestruction();
    form.BeforeDestruction();
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(hiddenFirst);
}

}  // namespace
