#include "platform/form.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// The table's keys are those of the keyboard's main block: the keypad's
// (with Num Lock off its arrows, Home, End, and its Enter) and any key
// pressed while Insert, a screen reader's modifier, is held belong to the
// screen reader.
TEST_F(FormTest, OnlyTheMainBlocksKeysPressedAloneReachTheProgram) {
    std::vector<TKey> received;
    form.OnKeyDown = [&](TKey key) { received.push_back(key); };
    ASSERT_TRUE(ShowAndWait(form));
    const HWND window = WindowOf(form);
    SetForegroundWindow(window);
    SetFocus(window);
    const struct {
        WORD key;
        bool extended;
        bool insertHeld;
        std::optional<TKey> expected;
    } cases[] = {
        {VK_LEFT, true, false, TKey::Left},     {VK_DOWN, true, false, TKey::Down},
        {VK_HOME, true, false, TKey::Home},     {VK_END, true, false, TKey::End},
        {VK_RETURN, false, false, TKey::Enter}, {VK_SPACE, false, false, TKey::Space},
        {VK_LEFT, false, false, std::nullopt},  {VK_UP, false, false, std::nullopt},
        {VK_HOME, false, false, std::nullopt},  {VK_RETURN, true, false, std::nullopt},
        {VK_RETURN, false, true, std::nullopt}, {VK_RIGHT, true, true, std::nullopt},
    };
    const auto input = [](WORD key, bool extended, bool up) {
        INPUT made{};
        made.type = INPUT_KEYBOARD;
        made.ki.wVk = key;
        made.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        made.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
        return made;
    };
    for (const auto& c : cases) {
        received.clear();
        std::vector<INPUT> inputs;
        if (c.insertHeld) inputs.push_back(input(VK_INSERT, true, false));
        inputs.push_back(input(c.key, c.extended, false));
        inputs.push_back(input(c.key, c.extended, true));
        if (c.insertHeld) inputs.push_back(input(VK_INSERT, true, true));
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        ProcessEventsUntil([] { return GetQueueStatus(QS_KEY) == 0; });
        SettleEvents();
        const std::vector<TKey> expected =
            c.expected ? std::vector<TKey>{*c.expected} : std::vector<TKey>{};
        EXPECT_EQ(received, expected) << "virtual key " << c.key << (c.extended ? ", extended" : "")
                                      << (c.insertHeld ? ", with Insert held" : "");
    }
}

}  // namespace
