#include "platform/win32/dpi.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "card_pictures.h"
#include "card_scale_check.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/status_bar.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/image_list_native.h"
#include "platform/win32/layer_font.h"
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

    // Sends what Windows sends when the window reaches a monitor of `dpi`:
    // first the question of its size there, then the change with a
    // rectangle of that size.
    void MoveToDpi(UINT dpi) {
        const HWND window = WindowOf(form);
        SIZE answered{};
        EXPECT_EQ(
            SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&answered)),
            TRUE);
        const RECT now = WindowRect(window);
        RECT suggested{now.left, now.top, now.left + answered.cx, now.top + answered.cy};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        SettleEvents();
    }

    // The cards at `dpi`: the sheet drawn for it, one to one, clean borders.
    void ExpectCardsOfTheSheetOf(UINT dpi) {
        ASSERT_EQ(form.PixelRatio(), dpi / 96.0);
        ExpectCardsOneToOneWithCleanBorders(form, images, kTable);
    }

    TForm form{*Application};
    // Made before the first paint at the DPI the window has then, as the
    // main window's is.
    TImageList images{form.PixelRatio()};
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

// Asked for its size at its own DPI, the window answers the outer size it
// has: a client area of exactly 704 x 444 logical pixels with the frame and
// the menu bar of that DPI. (Wine draws the frame of the session's DPI
// whatever DPI a window is told of, so only the session's DPI shows here
// that the answer is the size the window really takes.)
TEST_F(DpiTest, AskedForItsSizeAtItsDpiTheWindowAnswersTheOuterSizeItHas) {
    ASSERT_TRUE(ShowAndWait(form));
    const HWND window = WindowOf(form);
    SIZE answered{};
    ASSERT_EQ(SendMessageW(window, WM_GETDPISCALEDSIZE, WindowDpi(window),
                           reinterpret_cast<LPARAM>(&answered)),
              TRUE);
    const RECT outer = WindowRect(window);
    EXPECT_EQ(answered.cx, outer.right - outer.left);
    EXPECT_EQ(answered.cy, outer.bottom - outer.top);
}

TEST_F(DpiTest, MousePositionsArriveInLogicalPixels) {
    ASSERT_TRUE(ShowAndWait(form));
    std::vector<std::tuple<int, int>> releases;
    form.OnMouseUp = [&](TMouseButton, int x, int y) { releases.emplace_back(x, y); };
    ClickAt(form, TMouseButton::mbLeft, 31, 41);
    ClickAt(form, TMouseButton::mbLeft, 300, 30);  // on the label
    EXPECT_EQ(releases, (std::vector<std::tuple<int, int>>{{31, 41}}));
}

// Moving to a monitor of another DPI: Windows asks the window for its size
// there (WM_GETDPISCALEDSIZE), suggests a rectangle of that size with
// WM_DPICHANGED, and the window takes everything to the new DPI: its size,
// its picture, the cards' sheet, the status bar's font and the icons.
struct DpiChange {
    UINT from;
    UINT to;
};

TEST_F(DpiTest, AfterAChangeOfDpiEverythingIsAtTheNewDpi) {
    ASSERT_TRUE(ShowAndWait(form));
    const DpiChange changes[] = {{96, 192}, {192, 96}, {96, 144}, {144, 120}};
    for (const DpiChange& change : changes) {
        SCOPED_TRACE(std::to_string(change.from) + " to " + std::to_string(change.to) + " DPI");
        if (form.GetNative().Dpi() != change.from) MoveToDpi(change.from);
        MoveToDpi(change.to);

        ExpectScaledTo(change.to);
        ExpectDrawingScaledTo(change.to);
        ExpectCardsOfTheSheetOf(change.to);

        const HWND window = WindowOf(form);
        const auto iconSide = [window](WPARAM which) {
            ICONINFO info{};
            const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
            if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
            BITMAP bitmap{};
            GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            return static_cast<int>(bitmap.bmWidth);
        };
        EXPECT_EQ(iconSide(ICON_SMALL), SystemMetricForDpi(SM_CXSMICON, change.to));
        EXPECT_EQ(iconSide(ICON_BIG), SystemMetricForDpi(SM_CXICON, change.to));

        LOGFONTW shown{};
        LOGFONTW expected{};
        const auto font =
            reinterpret_cast<HFONT>(SendMessageW(StatusBarWindowOf(statusBar), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        GetObjectW(font, sizeof(shown), &shown);
        const GdiObject<HFONT> statusFont = NewStatusFont(change.to);
        GetObjectW(statusFont.get(), sizeof(expected), &expected);
        EXPECT_EQ(shown.lfHeight, expected.lfHeight) << "the status font of the new DPI";
        EXPECT_EQ(std::wstring(shown.lfFaceName), std::wstring(expected.lfFaceName));
    }
}

// The status bar speaks in the system's own status font, which scales with
// the DPI, and not in a bitmap font of one code page.
TEST_F(DpiTest, TheStatusBarHasTheSystemsStatusFontAtTheWindowsDpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(StatusBarWindowOf(statusBar), WM_GETFONT, 0, 0));
    LOGFONTW shown{};
    ASSERT_NE(font, nullptr);
    GetObjectW(font, sizeof(shown), &shown);
    EXPECT_EQ(std::wstring(shown.lfFaceName), std::wstring(metrics.lfStatusFont.lfFaceName));
    EXPECT_NE(std::wstring(shown.lfFaceName), L"MS Sans Serif");
    // The system's metrics are those of the system DPI, the window's DPI here.
    EXPECT_EQ(shown.lfHeight, metrics.lfStatusFont.lfHeight);
}

}  // namespace
