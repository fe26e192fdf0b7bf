/*
 * Follows a won game through its states: the fade, the fireworks, and a new game started during
 * either. Most steps are driven by calling the timer handlers directly, in the order the program
 * uses: the fade ticks, then ShellTimerTimer to launch a shell, then SalutTimerTimer for the
 * frames. The tests watch which timers are enabled, the window colour, the label and the
 * particles. The last test leaves the clock running and clicks with the mouse, to show that the
 * same chain works on real timers and that Exit ends it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <cstddef>
#include <vector>

#include "fireworks/particle_system.h"
#include "fireworks/particles.h"
#include "game/texts.h"
#include "qt_native.h"
#include "screen_grab.h"
#include "ui/form1_layout.h"
#include "victory_fixture.h"

namespace {

using VictoryStatesTest = VictoryTest;

// Puts the level into the green byte: 128 gives 0x008000, and 16 gives 0x001000, the colour at the
// end of the fade.
constexpr TColor FadeColor(int level) {
    return static_cast<TColor>(level) << 8;
}

// A point of the table that no card or label covers.
constexpr int kTableX = 400;
// Below the cards and the label, and left of the pile, which starts at x = 619.
constexpr int kTableY = 250;

TEST_F(VictoryStatesTest, TheConstructorLaunchesShellsFromBelowTheFinalClientArea) {
    EXPECT_EQ(fadeLevel, 128);
    const TRangeSet& shells = Form1->Fireworks.shellRanges();
    // Equal bounds mean that shells start from one fixed height, which lies below the visible
    // area.
    EXPECT_EQ(shells.y.low, shells.y.high);
    EXPECT_GT(shells.y.low, static_cast<float>(Form1->ClientHeight()));
    // Read while the client area still had the layout's height.
    EXPECT_EQ(shells.y.low,
              static_cast<float>(Form1->Height() - kClientHeight + kLayoutClientHeight));
    EXPECT_EQ(shells.x.low, 150.0f) << "the ranges were handed to the particle system";
    EXPECT_EQ(shells.x.high, 450.0f);
}

TEST_F(VictoryStatesTest, TheFadeDarkensTheTableUnderTheLabelIn112TicksThenStartsTheFireworks) {
    Show();
    // Detached before the win, so that the fade advances by exactly the calls made below.
    StopTheClock();
    WinByClick();
    EXPECT_EQ(Form1->StatusBar.PanelText(3), kVictoryText);
    EXPECT_TRUE(Form1->Win_lbl.Visible());
    EXPECT_TRUE(Form1->Fade_Timer.Enabled());
    EXPECT_EQ(Form1->Fade_Timer.Interval(), 30);

    // Level 128 falls by one a tick to 16, which takes 112 ticks. Checking the label and the shell
    // timer before each tick shows that the handover comes with the last one and no sooner.
    for (int tick = 1; tick <= 112; ++tick) {
        ASSERT_TRUE(Form1->Win_lbl.Visible()) << "before tick " << tick;
        ASSERT_FALSE(Form1->ShellTimer.Enabled()) << "before tick " << tick;
        Form1->Fade_TimerTimer();
        ASSERT_EQ(Form1->Color(), FadeColor(128 - tick)) << "tick " << tick;
        // Half way through, the level is 128 - 56 = 72.
        if (tick == 56) {
            // The label shows in yellow over the darkened table.
            SettleEvents();
            const QImage screen = GrabClientArea(*Form1);
            EXPECT_EQ(PixelColor(screen, kTableX, kTableY), FadeColor(72));
            const TRect label = Form1->Win_lbl.BoundsRect();
            const QImage letters = screen.copy(label.Left, label.Top, label.Right - label.Left,
                                               label.Bottom - label.Top);
            // A lower bound only, because the exact number of yellow pixels depends on how the
            // font is drawn.
            EXPECT_GT(CountPixels(letters, clYellow), 500);
        }
    }

    EXPECT_EQ(Form1->Color(), kFadedTable);
    EXPECT_FALSE(Form1->Fade_Timer.Enabled());
    EXPECT_FALSE(Form1->Win_lbl.Visible());
    EXPECT_TRUE(Form1->ShellTimer.Enabled());
    EXPECT_TRUE(Form1->ShellTimer.Running());
    // Shortened from the starting 100, so the first shell follows the fade almost at once.
    EXPECT_EQ(Form1->ShellTimer.Interval(), 1);
    // Frames do not start yet; the first call of ShellTimerTimer turns this timer on.
    EXPECT_FALSE(Form1->SalutTimer.Enabled());
    SettleEvents();
    EXPECT_EQ(PixelColor(GrabClientArea(*Form1), kTableX, kTableY), kFadedTable);
}

TEST_F(VictoryStatesTest, ANewGameDuringTheFadeLetsTheFadeRunOnToFireworksOverTheNewGame) {
    Show();
    StopTheClock();
    WinByClick();
    for (int tick = 0; tick < 50; ++tick) Form1->Fade_TimerTimer();

    Choose(*Form1, Form1->mnu_New_Game);
    EXPECT_EQ(deck.size(), 33u);
    // The new game resets the window colour but not the fade level, which stays at 128 - 50 = 78.
    EXPECT_EQ(Form1->Color(), clGreen);
    EXPECT_TRUE(Form1->Win_lbl.Visible());
    EXPECT_TRUE(Form1->Fade_Timer.Enabled());
    EXPECT_TRUE(Form1->Fade_Timer.Running());

    Form1->Fade_TimerTimer();
    // The next tick goes on from the kept level, 78 - 1 = 77, and so darkens the new table.
    EXPECT_EQ(Form1->Color(), FadeColor(77));
    // Counts the 50 ticks before the new game and the one after it. The limit of 200 ends the loop
    // if the fade never stops.
    int ticks = 51;
    while (Form1->Fade_Timer.Enabled() && ticks < 200) {
        Form1->Fade_TimerTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 112);
    EXPECT_FALSE(Form1->Win_lbl.Visible());
    Form1->ShellTimerTimer();
    EXPECT_TRUE(Form1->SalutTimer.Enabled());
    EXPECT_FALSE(Form1->Fireworks.shells().empty());
    EXPECT_EQ(deck.size(), 33u) << "the fireworks run over the new game";
    EXPECT_EQ(table.size(), 3u);
}

// Compares floats exactly, which suits values that must not have been touched at all.
struct Point {
    float x, y;
    bool operator==(const Point&) const = default;
};

// Sparks come first, then shells, in their stored order, so a lost, added or moved particle makes
// two snapshots differ.
std::vector<Point> Positions(const TParticleSystem& fireworks) {
    std::vector<Point> points;
    for (const TParticle& spark : fireworks.particles()) points.push_back({spark.x, spark.y});
    for (const TShell& shell : fireworks.shells()) points.push_back({shell.x, shell.y});
    return points;
}

TEST_F(VictoryStatesTest, ANewGameDuringTheFireworksStopsThemAndFreezesTheParticlesTillTheNextWin) {
    Show();
    StopTheClock();
    WinByClick();
    FinishTheFade();
    Form1->ShellTimerTimer();
    // Until the first shell has burst and its sparks have taken a step.
    for (int tick = 0; tick < 100 && Form1->Fireworks.particles().empty(); ++tick) {
        // The limit on the loop keeps a shell that never bursts from hanging the test; the check
        // below then fails instead.
        Form1->SalutTimerTimer();
    }
    // One more frame, so that the sparks have left the point of the burst.
    Form1->SalutTimerTimer();
    // The first shell may be gone after bursting, so another is launched to have both kinds in the
    // snapshot.
    Form1->ShellTimerTimer();
    ASSERT_FALSE(Form1->Fireworks.particles().empty());
    ASSERT_FALSE(Form1->Fireworks.shells().empty());
    const std::vector<Point> frozen = Positions(Form1->Fireworks);

    Choose(*Form1, Form1->mnu_New_Game);
    // Unlike a new game during the fade, one during the fireworks stops the timers that drive
    // them.
    for (const TTimer* timer : {&Form1->SalutTimer, &Form1->ShellTimer}) {
        EXPECT_FALSE(timer->Enabled());
        EXPECT_FALSE(timer->Running());
    }
    EXPECT_EQ(Form1->Color(), clGreen);
    SettleEvents();
    EXPECT_EQ(PixelColor(GrabClientArea(*Form1), kTableX, kTableY), clGreen);
    EXPECT_EQ(ScreenCardAt(CardLeft(0), CardTop(0)), CardImage(CardImageIndex(table[0])));

    WinByClick();
    FinishTheFade();
    // A second win and a whole fade have passed by now, and neither clears nor moves the old
    // particles.
    EXPECT_EQ(Positions(Form1->Fireworks), frozen) << "nothing moved until the next fireworks";
    // Pending paints are handled before the frame, or they could cover the pixel that is read
    // below.
    SettleEvents();
    Form1->ShellTimerTimer();
    // A copy, because the next tick changes the stored spark; its index is kept for the colour,
    // which depends on the position in the list.
    const TParticle last = Form1->Fireworks.particles().back();
    const std::size_t lastIndex = Form1->Fireworks.particles().size() - 1;
    Form1->SalutTimerTimer();
    // The frozen sparks show again where they stopped, then move on.
    const int middleX = static_cast<int>(last.x + last.size / 2);
    const int middleY = static_cast<int>(last.y + last.size / 2);
    // The frame shows the spark where it stood before its step, so the old centre must have its
    // colour.
    EXPECT_EQ(PixelColor(GrabClientArea(*Form1), middleX, middleY),
              sparkColors[lastIndex % sparkColors.size()]);
    EXPECT_NE(Form1->Fireworks.particles().back().y, last.y);
}

// With the real timers: the label at once, the fireworks within five
// seconds, and Exit ends the message loop while they run.
TEST_F(VictoryStatesTest, AWonGameShowsTheLabelAtOnceAndFireworksSoonAndExitEndsThem) {
    Show();
    deck.clear();
    table = {Card(0, 0), Card(1, 5), Card(0, 3)};
    chainCount = 33;
    const TRect middle = CardRect(1);
    // A real mouse click through the window, where WinByClick calls the handler directly.
    ClickAt(*Form1, TMouseButton::mbLeft, middle.Left + 20, middle.Top + 20);
    EXPECT_TRUE(Form1->Win_lbl.Visible());
    EXPECT_TRUE(Form1->Fade_Timer.Running());

    // A frame of fireworks covers the cards with the night sky, and a spark
    // or a shell shows somewhere on it.
    const auto fireworksShown = [] {
        const QImage sky = VictoryTest::Sky(GrabClientArea(*Form1));
        // Looks at the middle of card 0 and at the pile's place; both have to show sky, so a table
        // repaint is not taken for a frame.
        const bool cardsCovered = PixelColor(sky, CardLeft(0) + 35, CardTop(0) + 48) == kNightSky &&
                                  PixelColor(sky, kPileLeft + 40, kPileTop + 48) == kNightSky;
        // Fewer sky pixels than the whole area means that something is drawn on it.
        return cardsCovered && CountPixels(sky, kNightSky) < sky.width() * sky.height();
    };
    // The real timers take their time: 112 fade ticks of 30 ms at the very
    // least, longer on a loaded machine. What counts is that the fade ends
    // and the fireworks follow, not how fast.
    EXPECT_TRUE(ProcessEventsUntil([] { return !Form1->Fade_Timer.Running(); }))
        << "the fade never ended";
    EXPECT_FALSE(Form1->Win_lbl.Visible());
    EXPECT_TRUE(ProcessEventsUntil(fireworksShown)) << "no fireworks after the fade";

    // Queued before Run, which does not return until the loop ends; the choice is then made from
    // inside the loop, with the fireworks still going.
    QTimer::singleShot(0, [] { Choose(*Form1, Form1->mnu_Exit); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
