#include "platform/win32/dpi.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "card_pictures.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/status_bar.h"
#include "platform/win32/image_list_native.h"
#include "win32_native.h"
#include "window_test_support.h"

// The layer counts logical pixels, Windows device pixels at the window's
// DPI. These tests hold at any DPI: run in a Wine prefix of 96 DPI and in one
// of 192 (LogPixels), where the client area is 1408 x 888 device pixels.
namespace {

constexpr TColor kTable = 0x008000;

// The main window's parts: a menu, a status bar of four panels, a label,
// 704 x 444 logical pixels, at the top left corner of the screen.
class DpiTest : public ::testing::Test {
protected:
    DpiTest() : menu(form), item(menu), statusBar(form), label(form) {
        item.SetCaption("&Игра");
        for (int panel = 0; panel < 4; ++panel) statusBar.AddPanel(150);
        label.SetBounds(288, 16, 357, 75);
        label.SetFont(TFont{"Arial", 64, true, clYellow});
        label.SetCaption("ПОБЕДА !!!");
        form.SetClientWidth(704);
        form.SetClientHeight(444);
        form.SetColor(kTable);
        form.SetLeft(0);
        form.SetTop(0);
    }

    // Everything the window has in device pixels, at `dpi`.
    void ExpectScaledTo(UINT dpi) {
        const auto device = [dpi](int logical) { return DeviceFromLogical(logical, dpi); };
        EXPECT_EQ(form.PixelRatio(), dpi / 96.0);
        EXPECT_EQ(form.ClientWidth(), 704);
        EXPECT_EQ(form.ClientHeight(), 444);
        const SIZE client = ClientSize(WindowOf(form));
        EXPECT_EQ(client.cx, device(704));
        EXPECT_EQ(client.cy, device(444));
        EXPECT_EQ(PictureOf(form).Width(), device(704));
        EXPECT_EQ(PictureOf(form).Height(), device(444));

        const RECT outer = WindowRect(WindowOf(form));
        EXPECT_EQ(form.Width(), LogicalFromDevice(outer.right - outer.left, dpi));
        EXPECT_EQ(form.Height(), LogicalFromDevice(outer.bottom - outer.top, dpi));

        const HWND bar = StatusBarWindowOf(statusBar);
        const RECT place = PlaceOf(bar);
        EXPECT_EQ(place.top, device(425));
        EXPECT_EQ(place.bottom, device(444)) << "19 logical pixels high";
        EXPECT_EQ(place.right, device(704));
        EXPECT_EQ(PartEdges(bar), (std::vector<int>{device(150), device(300), device(450), -1}));
        EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 425, 704, 444}));
    }

    // Paints a mark and an ellipse and checks where their device pixels lie.
    void ExpectDrawingScaledTo(UINT dpi) {
        const auto device = [dpi](int logical) { return DeviceFromLogical(logical, dpi); };
        form.OnPaint = [this] {
            form.Canvas().SetBrushColor(0x0000FF);
            form.Canvas().FillRect(TRect{10, 10, 20, 20});
            form.Canvas().SetBrushColor(0xFFFFFF);
            form.Canvas().Ellipse(40, 10, 60, 30);
        };
        form.Repaint();
        const BackBuffer& picture = PictureOf(form);
        EXPECT_EQ(picture.PixelAt(device(10), device(10)), 0x0000FFu);
        EXPECT_EQ(picture.PixelAt(device(20) - 1, device(20) - 1), 0x0000FFu);
        EXPECT_EQ(picture.PixelAt(device(20), device(20)), kTable);
        EXPECT_EQ(picture.PixelAt(device(10) - 1, device(10)), kTable);
        // The one-pixel outline is as wide as a logical pixel.
        const int middle = device(20);
        for (int x = device(40); x < device(41); ++x)
            EXPECT_EQ(picture.PixelAt(x, middle), clBlack);
        EXPECT_EQ(picture.PixelAt(device(41), middle), 0xFFFFFFu);
        EXPECT_EQ(picture.PixelAt(device(40) - 1, middle), kTable);
    }

    TForm form{*Application};
    TMainMenu menu;
    TMenuItem item;
    TStatusBar statusBar;
    TLabel label;
};

TEST_F(DpiTest, TheWindowHasItsLogicalSizesInDevicePixelsOfItsDpi) {
    const UINT dpi = WindowDpi(WindowOf(form));
    ExpectScaledTo(dpi);
    ASSERT_TRUE(ShowAndWait(form));
    ExpectScaledTo(dpi);
    ExpectDrawingScaledTo(dpi);
}

TEST_F(DpiTest, TheCardsComeFromTheSheetOfTheWindowsDpiUnscaledAtItsOwnScale) {
    const UINT dpi = WindowDpi(WindowOf(form));
    const TImageList images(form.PixelRatio());
    const int scale = images.GetNative().Scale();
    EXPECT_EQ(scale, dpi > 96 ? 2 : 1);
    if (dpi != 96 * static_cast<UINT>(scale))
        GTEST_SKIP() << "scaled between the sheets at " << dpi;
    form.OnPaint = [&] { form.Canvas().Draw(7, 9, images, 5); };
    ASSERT_TRUE(ShowAndWait(form));
    form.Repaint();
    const PixelGrid cell = SheetCell(CardSheet(form.PixelRatio()), 5, scale);
    int wrong = 0;
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            wrong += PictureOf(form).PixelAt(7 * scale + x, 9 * scale + y) != cell.At(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(DpiTest, MousePositionsArriveInLogicalPixels) {
    ASSERT_TRUE(ShowAndWait(form));
    std::vector<std::tuple<int, int>> releases;
    form.OnMouseUp = [&](TMouseButton, int x, int y) { releases.emplace_back(x, y); };
    ClickAt(form, TMouseButton::mbLeft, 31, 41);
    ClickAt(form, TMouseButton::mbLeft, 300, 30);  // on the label
    EXPECT_EQ(releases, (std::vector<std::tuple<int, int>>{{31, 41}}));
}

// Moving to a monitor of another DPI: Windows sends WM_DPICHANGED with a
// suggested rectangle, and the window scales everything to the new DPI.
TEST_F(DpiTest, AChangeOfDpiScalesTheWindowItsPictureAndItsControls) {
    ASSERT_TRUE(ShowAndWait(form));
    const UINT dpi = WindowDpi(WindowOf(form));
    const UINT doubled = 2 * dpi;
    RECT suggested = WindowRect(WindowOf(form));
    suggested.right = suggested.left + 2 * (suggested.right - suggested.left);
    suggested.bottom = suggested.top + 2 * (suggested.bottom - suggested.top);
    SendMessageW(WindowOf(form), WM_DPICHANGED, MAKEWPARAM(doubled, doubled),
                 reinterpret_cast<LPARAM>(&suggested));
    SettleEvents();

    ExpectScaledTo(doubled);
    ExpectDrawingScaledTo(doubled);
}

}  // namespace
