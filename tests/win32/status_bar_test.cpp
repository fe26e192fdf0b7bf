#include "platform/status_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_pump.h"
#include "platform/application.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/utf16.h"
#include "win32_native.h"

namespace {

std::vector<int> PartEdges(HWND bar) {
    std::vector<int> edges(16);
    const auto count =
        SendMessageW(bar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    edges.resize(static_cast<std::size_t>(count));
    return edges;
}

std::string PartText(HWND bar, int part) {
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0));
    std::wstring text(length + 1u, L'\0');
    SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return Utf8FromUtf16(text);
}

// The control's place in the form's client area.
RECT PlaceOf(HWND bar) {
    RECT place{};
    GetWindowRect(bar, &place);
    MapWindowPoints(nullptr, GetParent(bar), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        for (int panel = 0; panel < 4; ++panel) statusBar.AddPanel(150);
        form.SetClientWidth(704);
        form.SetClientHeight(444);
    }

    TForm form{*Application};
    TStatusBar statusBar{form};
};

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
    EXPECT_EQ(PartEdges(bar), (std::vector<int>{150, 300, 450, -1}));

    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 425, 704, 444}));
    EXPECT_EQ(statusBar.PanelRect(0), (TRect{0, 425, 150, 444}));
    EXPECT_EQ(statusBar.PanelRect(2), (TRect{300, 425, 450, 444}));
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 425, 704, 444}));
}

TEST_F(StatusBarTest, FollowsTheClientSize) {
    form.SetClientWidth(500);
    form.SetClientHeight(300);
    const RECT place = PlaceOf(StatusBarWindowOf(statusBar));
    EXPECT_EQ(place.top, 281);
    EXPECT_EQ(place.right, 500);
    EXPECT_EQ(place.bottom, 300);
    EXPECT_EQ(statusBar.BoundsRect(), (TRect{0, 281, 500, 300}));
    EXPECT_EQ(statusBar.PanelRect(3), (TRect{450, 281, 500, 300}));
}

TEST_F(StatusBarTest, ShowsAndKeepsThePanelTexts) {
    statusBar.SetPanelText(0, " Карт в колоде: 33");
    statusBar.SetPanelText(3, " Новая игра.");
    const HWND bar = StatusBarWindowOf(statusBar);
    EXPECT_EQ(statusBar.PanelText(0), " Карт в колоде: 33");
    EXPECT_EQ(statusBar.PanelText(1), "");
    EXPECT_EQ(statusBar.PanelText(3), " Новая игра.");
    EXPECT_EQ(PartText(bar, 0), " Карт в колоде: 33");
    EXPECT_EQ(PartText(bar, 1), "");
    EXPECT_EQ(PartText(bar, 3), " Новая игра.");
}

TEST_F(StatusBarTest, APanelThatDoesNotExistIsAnError) {
    for (const int panel : {-1, 4}) {
        EXPECT_THROW(statusBar.SetPanelText(panel, "x"), Exception) << panel;
        EXPECT_THROW(statusBar.PanelText(panel), Exception) << panel;
        EXPECT_THROW(statusBar.PanelRect(panel), Exception) << panel;
    }
    try {
        statusBar.SetPanelText(4, "x");
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Status bar panel 4 does not exist; there are 4.");
    }
}

}  // namespace
