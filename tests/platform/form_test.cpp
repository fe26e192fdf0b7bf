#include "platform/form.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <tuple>
#include <vector>

#include "modal_box_closer.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/status_bar.h"
#include "qt_native.h"
#include "screen_grab.h"
#include "shown_form.h"

namespace {

constexpr TColor kTable = 0x008000;
constexpr TColor kMark = 0x0000FF;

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

TEST_F(FormTest, ClientAreaIsExactlyItsSetSizeBelowTheMenuBarAndCannotBeResized) {
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    const int menuHeight = MenuBarOf(menu)->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(ClientAreaOf(form)->geometry(), QRect(0, menuHeight, 704, 444));
    EXPECT_EQ(form.Width(), 704);
    EXPECT_EQ(form.Height(), 444 + menuHeight);
    EXPECT_EQ(WindowOf(form)->minimumSize(), WindowOf(form)->maximumSize());

    const Qt::WindowFlags flags = WindowOf(form)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Form, OuterSizeFollowsMenuCaptionsSetAfterTheClientSize) {
    TForm form(*Application);
    TMainMenu menu(form);
    TMenuItem item(menu);
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    item.SetCaption("&Game");
    EXPECT_EQ(form.Height(), 444 + MenuBarOf(menu)->sizeHint().height());
    EXPECT_GT(MenuBarOf(menu)->sizeHint().height(), 10);
}

TEST_F(FormTest, RepaintDoesNothingBeforeTheFirstShow) {
    form.Repaint();
    EXPECT_EQ(paints, 0);
}

TEST_F(FormTest, RepaintFillsWithTheFormColourAndRunsOnPaintBeforeReturning) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x00FFFF);
    const int before = paints;

    form.Repaint();

    EXPECT_EQ(paints, before + 1);
    const QImage screen = GrabClientArea(form);
    EXPECT_EQ(PixelColor(screen, 0, 0), 0x00FFFFu);
    EXPECT_EQ(PixelColor(screen, 10, 10), kMark);
    EXPECT_EQ(PixelColor(screen, 19, 19), kMark);
    EXPECT_EQ(PixelColor(screen, 20, 20), 0x00FFFFu);
}

TEST_F(FormTest, AColourChangeRepaintsTheClientArea) {
    ASSERT_TRUE(ShowAndWait(form));
    form.SetColor(0x400000);
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return PixelColor(GrabClientArea(form), 50, 50) == 0x400000; }));
    EXPECT_EQ(PixelColor(GrabClientArea(form), 15, 15), kMark);
}

TEST_F(FormTest, DrawingOutsideAPaintReachesTheScreenWithoutOnPaintAndUnderTheStatusBar) {
    ASSERT_TRUE(ShowAndWait(form));
    const int before = paints;

    form.Canvas().SetBrushColor(0x003000);
    form.Canvas().FillRect(TRect{0, 0, 200, 120});
    form.FlushCanvas();

    QImage screen = GrabClientArea(form);
    EXPECT_EQ(PixelColor(screen, 15, 15), 0x003000u) << "OnPaint's mark was drawn over";
    EXPECT_EQ(PixelColor(screen, 150, 50), 0x003000u);
    EXPECT_NE(PixelColor(screen, 150, 110), 0x003000u) << "the status bar lies on top";

    // Without a flush it shows once the current event has been handled.
    form.Canvas().SetBrushColor(0x300000);
    form.Canvas().FillRect(TRect{100, 0, 200, 50});
    SettleEvents();
    screen = GrabClientArea(form);
    EXPECT_EQ(PixelColor(screen, 150, 25), 0x300000u);
    EXPECT_EQ(PixelColor(screen, 50, 25), 0x003000u);
    EXPECT_EQ(paints, before);

    // A paint cycle draws the table again.
    form.Repaint();
    EXPECT_EQ(PixelColor(GrabClientArea(form), 150, 50), kTable);
}

TEST_F(FormTest, OnlyReleasesOverTheClientAreaReachOnMouseUpInClientCoordinates) {
    ASSERT_TRUE(ShowAndWait(form));
    std::vector<std::tuple<TMouseButton, int, int>> releases;
    form.OnMouseUp = [&](TMouseButton button, int x, int y) {
        releases.emplace_back(button, x, y);
    };

    PressAt(form, Qt::LeftButton, QPoint(30, 40));
    EXPECT_TRUE(releases.empty()) << "a press is no click";
    ReleaseAt(form, Qt::LeftButton, QPoint(31, 41));
    ClickAt(form, Qt::RightButton, QPoint(0, 0));
    ClickAt(form, Qt::MiddleButton, QPoint(199, 100));
    ClickAt(form, Qt::LeftButton, QPoint(50, 110));  // on the status bar

    const std::vector<std::tuple<TMouseButton, int, int>> expected = {
        {TMouseButton::mbLeft, 31, 41},
        {TMouseButton::mbRight, 0, 0},
        {TMouseButton::mbMiddle, 199, 100},
    };
    EXPECT_EQ(releases, expected);
}

TEST(DesktopCenterOffset, CentresAndRaisesNegativeOffsetsToZero) {
    struct Case {
        int desktop, window, offset;
    };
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
    const int width = form.Width();
    const int height = form.Height();

    ASSERT_TRUE(ShowAndWait(form));
    EXPECT_EQ(form.Left(), DesktopCenterOffset(DesktopWidth(), width));
    EXPECT_EQ(form.Top(), DesktopCenterOffset(DesktopHeight(), height));

    WindowOf(form)->hide();
    form.SetLeft(3);
    form.Show();
    EXPECT_EQ(form.Left(), 3);
}

}  // namespace
