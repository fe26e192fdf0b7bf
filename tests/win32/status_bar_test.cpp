/*
 * Checks the status bar against the native common control it creates: its class, parent, place,
 * part edges and texts. Expected numbers follow from the client size and panel widths, and texts
 * are read back by window message, not from the platform object.
 */
#include "platform/status_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/utf16.h"
#include "status_bar_fixture.h"
#include "win32_native.h"

namespace {

std::string PartText(HWND bar, int part) {
    // The low word of the reply is the length; the high word holds the drawing type.
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0));
    // One extra character takes the terminator SB_GETTEXTW writes: 18 characters need a buffer of
    // 19, cut back to 18 afterwards.
    std::wstring text(length + 1u, L'\0');
    SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return Utf8FromUtf16(text);
}

TEST_F(StatusBarTest, IsTheCommonControlAcrossTheBottomRowsWithPartsEndingAtThePanelSums) {
    const HWND bar = StatusBarWindowOf(statusBar);
    wchar_t className[64] = {};
    GetClassNameW(bar, className, 64);
    EXPECT_STREQ(className, STATUSCLASSNAMEW);
    EXPECT_EQ(GetParent(bar), WindowOf(form));

    const RECT place = PlaceOf(bar);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 425);
    EXPECT_EQ(place.right, 704);
    EXPECT_EQ(place.bottom, 444) << "19 pixels high";
    // Edges are running sums, 150, 300, 450; -1 stretches the last part to the right border.
    EXPECT_EQ(PartEdges(bar), (std::vector<int>{150, 300, 450, -1}));
}

TEST_F(StatusBarTest, FollowsTheClientSize) {
    form.SetClientWidth(500);
    form.SetClientHeight(300);
    const RECT place = PlaceOf(StatusBarWindowOf(statusBar));
    // The height stays 19, so the top is 300 - 19 = 281.
    EXPECT_EQ(place.top, 281);
    EXPECT_EQ(place.right, 500);
    EXPECT_EQ(place.bottom, 300);
}

TEST_F(StatusBarTest, ThePartsHoldThePanelTexts) {
    statusBar.SetPanelText(0, " Карт в колоде: 33");
    statusBar.SetPanelText(3, " Новая игра.");
    const HWND bar = StatusBarWindowOf(statusBar);
    EXPECT_EQ(PartText(bar, 0), " Карт в колоде: 33");
    EXPECT_EQ(PartText(bar, 1), "");
    EXPECT_EQ(PartText(bar, 3), " Новая игра.");
}

}  // namespace
