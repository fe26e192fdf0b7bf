#include "platform/form.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "message_pump.h"
#include "mouse_input.h"
#include "platform/application.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/status_bar.h"
#include "screen_pixels.h"
#include "win32_native.h"

namespace {

constexpr TColor kTable = 0x008000;
constexpr TColor kMark = 0x0000FF;

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// A form with a menu bar and a status bar whose OnPaint draws one mark, so
// that a picture tells which path produced it.
class FormTest : public ::testing::Test {
protected:
    FormTest() : menu(form), item(menu), statusBar(form) {
        item.SetCaption("&Game");
        statusBar.AddPanel(100);
        form.SetClientWidth(200);
        form.SetClientHeight(120);
        form.SetColor(kTable);
        form.OnPaint = [this] {
            ++paints;
            form.Canvas().SetBrushColor(kMark);
            form.Canvas().FillRect(TRect{10, 10, 20, 20});
        };
    }

    TForm form{*Application};
    TMainMenu menu;
    TMenuItem item;
    TStatusBar statusBar;
    int paints = 0;
};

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
    TForm form(*Application);
    TMainMenu menu(form);
    TMenuItem item(menu);
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    item.SetCaption("&Game");
    const RECT outer = WindowRect(WindowOf(form));
    EXPECT_EQ(form.Height(), outer.bottom - outer.top);
    EXPECT_EQ(ClientSize(WindowOf(form)).cy, 444);
    EXPECT_GT(form.Height(), 444 + GetSystemMetrics(SM_CYMENU));
}

TEST_F(FormTest, RepaintDoesNothingBeforeTheFirstShow) {
    form.Repaint();
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, RepaintFillsWithTheFormColourRunsOnPaintAndShowsItBeforeReturning) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x00FFFF);
    const int before = paints;

    form.Repaint();

    EXPECT_EQ(paints, before + 1);
    EXPECT_FALSE(GetUpdateRect(WindowOf(form), nullptr, FALSE)) << "nothing left to paint";
    struct Probe {
        int x, y;
        TColor color;
    };
    for (const Probe& probe : {Probe{0, 0, 0x00FFFF}, Probe{10, 10, kMark}, Probe{19, 19, kMark},
                               Probe{20, 20, 0x00FFFF}, Probe{199, 100, 0x00FFFF}}) {
        EXPECT_EQ(PictureOf(form).PixelAt(probe.x, probe.y), probe.color)
            << probe.x << "," << probe.y;
        EXPECT_EQ(ScreenPixel(form, probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
    }
}

TEST_F(FormTest, AColourChangeRepaintsTheClientArea) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x400000);
    EXPECT_TRUE(ProcessMessagesUntil([&] { return ScreenPixel(form, 50, 50) == 0x400000; }));
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark);
}

TEST_F(FormTest, DrawingOutsideAPaintReachesTheScreenWithoutOnPaintAndUnderTheStatusBar) {
    ASSERT_TRUE(ShowAndWait(form));
    const int before = paints;

    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 200, 120});
    EXPECT_EQ(PictureOf(form).PixelAt(15, 15), 0x003000u) << "drawn into the picture at once";
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark) << "not yet on the screen";
    form.FlushCanvas();

    EXPECT_EQ(ScreenPixel(form, 15, 15), 0x003000u) << "OnPaint's mark was drawn over";
    EXPECT_EQ(ScreenPixel(form, 150, 50), 0x003000u);
    EXPECT_NE(ScreenPixel(form, 150, 110), 0x003000u) << "the status bar lies on top";

    // Without a flush it shows once the current message has been handled.
    form.Canvas().SetBrushColor(0x300000);
    form.Canvas().FillRect(TRect{100, 0, 200, 50});
    SettleMessages();
    EXPECT_EQ(ScreenPixel(form, 150, 25), 0x300000u);
    EXPECT_EQ(ScreenPixel(form, 50, 25), 0x003000u);
    EXPECT_EQ(paints, before);

    // A paint cycle draws the table again.
    form.Repaint();
    EXPECT_EQ(ScreenPixel(form, 150, 50), kTable);
}

TEST_F(FormTest, ASystemPaintRendersAfreshAndShowsTheWholeClientArea) {
    ASSERT_TRUE(ShowAndWait(form));
    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 200, 120});
    form.FlushCanvas();
    const int before = paints;

    // Only a corner is invalid; the whole picture is painted and shown.
    RECT corner{0, 0, 5, 5};
    InvalidateRect(WindowOf(form), &corner, FALSE);
    UpdateWindow(WindowOf(form));

    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(ScreenPixel(form, 150, 50), kTable);
    EXPECT_EQ(ScreenPixel(form, 15, 15), kMark);
}

TEST_F(FormTest, OnlyReleasesOverTheClientAreaReachOnMouseUpInClientCoordinates) {
    TLabel label(form);
    label.SetBounds(120, 10, 40, 20);
    ASSERT_TRUE(ShowAndWait(form));
    std::vector<std::tuple<TMouseButton, int, int>> releases;
    form.OnMouseUp = [&](TMouseButton button, int x, int y) {
        releases.emplace_back(button, x, y);
    };

    PressAt(form, TMouseButton::mbLeft, 30, 40);
    EXPECT_TRUE(releases.empty()) << "a press is no click";
    ReleaseAt(form, TMouseButton::mbLeft, 31, 41);
    ClickAt(form, TMouseButton::mbRight, 0, 0);
    ClickAt(form, TMouseButton::mbMiddle, 199, 100);
    ClickAt(form, TMouseButton::mbLeft, 50, 110);  // on the status bar
    ClickAt(form, TMouseButton::mbLeft, 130, 15);  // on the visible label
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

TEST_F(FormTest, ADesktopCentredFormIsCentredOnItsFirstShowOnly) {
    form.SetPosition(TPosition::poDesktopCenter);
    form.SetLeft(-40);
    form.SetTop(5);
    EXPECT_EQ(form.Left(), -40);
    EXPECT_EQ(form.Top(), 5);
    const int width = form.Width();
    const int height = form.Height();

    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(form.Left(),
              GetSystemMetrics(SM_XVIRTUALSCREEN) + DesktopCenterOffset(DesktopWidth(), width));
    EXPECT_EQ(form.Top(),
              GetSystemMetrics(SM_YVIRTUALSCREEN) + DesktopCenterOffset(DesktopHeight(), height));

    ShowWindow(WindowOf(form), SW_HIDE);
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
