/*
 * Checks the main window as it stands right after creation: sizes, texts, menus, timers and
 * position. The fixture creates the form before each test and destroys it afterwards, so most
 * checks read Form1 without ever showing it. The position tests compare the window with the
 * primary display, and two of them also show it to see whether the position holds. Those two need
 * a special display set-up and skip themselves without it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "main_window_fixture.h"
#include "platform/screen.h"
#include "qt_native.h"
#include "ui/centering.h"

namespace {

using StartupTest = MainWindowTest;

TEST_F(StartupTest, TheWindowStartsAsTheConstructorLeavesIt) {
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "Пасьянс \"Орлены Вей\"");
    EXPECT_EQ(Form1->ClientWidth(), 704);
    EXPECT_EQ(Form1->ClientHeight(), 444);
    EXPECT_EQ(Form1->Color(), clGreen);

    EXPECT_EQ(Form1->StatusBar.BoundsRect(), (TRect{0, 425, 704, 444}));
    EXPECT_EQ(Form1->StatusBar.PanelRect(3), (TRect{450, 425, 704, 444}));
    // The leading space is part of each text. The counts are those of a fresh deal: three cards on
    // the table leave 33 of 36 in the deck.
    const std::vector<std::string> panels = {
        Form1->StatusBar.PanelText(0), Form1->StatusBar.PanelText(1), Form1->StatusBar.PanelText(2),
        Form1->StatusBar.PanelText(3)};
    EXPECT_EQ(panels, (std::vector<std::string>{" Карт в колоде: 33", " Карт на столе: 3",
                                                " Удачных цепочек: 0", " Новая игра."}));

    const std::vector<TMenuItem*> backs = {&Form1->mnuShirt1, &Form1->mnuShirt2, &Form1->mnuShirt3,
                                           &Form1->mnuShirt4, &Form1->mnuShirt5, &Form1->mnuShirt6,
                                           &Form1->mnuShirt7};
    // Exactly one back may be ticked; index 5 is mnuShirt6.
    for (std::size_t i = 0; i < backs.size(); ++i) EXPECT_EQ(backs[i]->Checked(), i == 5) << i;
    EXPECT_EQ(backImage, 41);

    for (const TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
        EXPECT_FALSE(timer->Enabled());
        EXPECT_FALSE(timer->Running());
    }
    // The intervals are already set although the timers are off.
    EXPECT_EQ(Form1->ShellTimer.Interval(), 100);
    EXPECT_EQ(Form1->SalutTimer.Interval(), 30);
    EXPECT_EQ(Form1->Fade_Timer.Interval(), 30);

    // The label is hidden but has its text, place and colour from the start.
    EXPECT_FALSE(Form1->Win_lbl.Visible());
    EXPECT_EQ(Form1->Win_lbl.Caption(), "ПОБЕДА !!!");
    EXPECT_EQ(Form1->Win_lbl.BoundsRect(), (TRect{288, 16, 645, 91}));
    EXPECT_TRUE(Form1->Win_lbl.Transparent());
    EXPECT_EQ(Form1->Win_lbl.Font().Color, clYellow);
}

// Keeps the "&" that marks the accelerator key, so a lost or moved mark fails the comparison, as
// does a changed order.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    return captions;
}

TEST_F(StartupTest, TheMenuTreeCarriesItsCaptionsWithAccelerators) {
    const QList<QAction*> bar = MenuBarOf(Form1->MainMenu1)->actions();
    // Fatal on failure, since the entries are indexed next; the same holds for the settings menu
    // below.
    ASSERT_EQ(Captions(bar), QStringList({"&Игра", "На&стройки", "&Справка"}));
    EXPECT_EQ(Captions(bar[0]->menu()->actions()), QStringList({"&Новая игра", "&Выход"}));
    const QList<QAction*> settings = bar[1]->menu()->actions();
    ASSERT_EQ(Captions(settings), QStringList({"Смена рубашки"}));
    EXPECT_EQ(Captions(settings[0]->menu()->actions()),
              QStringList({"Рубашка № 1", "Рубашка № 2", "Рубашка № 3", "Рубашка № 4",
                           "Рубашка № 5", "Рубашка № 6", "Рубашка № 7"}));
    EXPECT_EQ(Captions(bar[2]->menu()->actions()), QStringList({"&Правила игры", "О &программе"}));
}

TEST(CenteredOrigin, HalvesTheDifferenceWithAnArithmeticShift) {
    struct Case {
        int display, window, origin;
    };
    // The odd negative case tells a shift from a division: 699 - 704 is -5, which shifts to -3 but
    // would divide to -2. An odd positive difference rounds down too: 1025 - 710 = 315 gives 157.
    const Case cases[] = {{768, 490, 139}, {1024, 710, 157}, {1025, 710, 157},
                          {700, 704, -2},  {699, 704, -3},   {704, 704, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CenteredOrigin(c.display, c.window), c.origin) << c.display << " " << c.window;
    }
}

// Adds the display's own origin, as the primary display need not start at (0, 0).
TEST_F(StartupTest, TheConstructorCentresTheWindowOnThePrimaryDisplay) {
    EXPECT_EQ(Form1->Top(), ScreenTop() + CenteredOrigin(ScreenHeight(), Form1->Height()));
    EXPECT_EQ(Form1->Left(), ScreenLeft() + CenteredOrigin(ScreenWidth(), Form1->Width()));
}

// Runs with two displays side by side, the primary one of 1024 x 768 at
// (1280, 120) right of the other (see CMakeLists.txt; the offscreen
// platform makes the first screen by name the primary one): the window goes to
// the middle of the primary display and stays there when shown.
TEST_F(StartupTest, OnTwoDisplaysTheWindowIsCentredOnThePrimaryOneWhereverItLies) {
    if (ScreenLeft() != 1280) GTEST_SKIP() << "needs the primary display at (1280, 120)";
    // Written out with plain numbers, independent of CenteredOrigin. Division agrees with the
    // shift as long as the window is smaller than the display.
    const int left = 1280 + (1024 - Form1->Width()) / 2;
    const int top = 120 + (768 - Form1->Height()) / 2;
    EXPECT_EQ(Form1->Left(), left);
    EXPECT_EQ(Form1->Top(), top);
    // The position is checked on both sides of this call, because showing a window may move it.
    Show();
    EXPECT_EQ(Form1->Left(), left);
    EXPECT_EQ(Form1->Top(), top);
}

// Runs with a display narrower than the window (see CMakeLists.txt).
TEST_F(StartupTest, OnANarrowDisplayTheNegativeLeftEdgeBecomesZeroOnShow) {
    if (ScreenWidth() >= Form1->Width()) GTEST_SKIP() << "needs a display narrower than 704";
    // For a display starting at 0 the shift makes even a shortfall of one pixel negative: -1 stays
    // -1, where division would give 0.
    EXPECT_LT(Form1->Left(), 0);
    Show();
    EXPECT_EQ(Form1->Left(), 0);
}

}  // namespace
