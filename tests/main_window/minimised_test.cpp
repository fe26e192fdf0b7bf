#include <gtest/gtest.h>

#include "game/card.h"
#include "game/game_state.h"
#include "main_window_fixture.h"
#include "ui/table_geometry.h"
#include "window_test_support.h"

// A minimised window shows nobody anything: the fireworks' timers go on as
// the game says, but no frame is drawn or handed to the window system until
// the window is restored, and the first paint then shows the state as it
// is at that moment.
namespace {

class MinimisedTest : public MainWindowTest {};

TEST_F(MinimisedTest, TheFireworksGoOnUnseenAndTheRestoredWindowShowsTheStateOfThen) {
    Show();
    // The last removal of a game: the outer cards share suit 0.
    deck.clear();
    table = {Card(0, 0), Card(1, 5), Card(0, 3)};
    chainCount = kCardCount - 3;
    const TRect middle = CardRect(1);
    ClickAt(*Form1, TMouseButton::mbLeft, (middle.Left + middle.Right) / 2,
            (middle.Top + middle.Bottom) / 2);
    ASSERT_TRUE(Form1->Fade_Timer.Enabled());
    while (Form1->Fade_Timer.Enabled()) Form1->Fade_TimerTimer();
    // The fireworks run on the real timers; a few frames are seen.
    int frames = 0;
    Form1->SalutTimer.OnTimer = [&] {
        ++frames;
        Form1->SalutTimerTimer();
    };
    ASSERT_TRUE(ProcessEventsUntil([&] { return frames >= 3; }));

    MinimizeWindow(*Form1);
    const int presented = PresentedFrames(*Form1);
    const PixelGrid picture = GrabPicture(*Form1);
    const int framesBefore = frames;
    ASSERT_TRUE(ProcessEventsUntil([&] { return frames >= framesBefore + 10; }))
        << "the frame timer goes on while the window is minimised";
    EXPECT_EQ(PresentedFrames(*Form1), presented) << "no frame reached the window system";
    EXPECT_TRUE(GrabPicture(*Form1) == picture) << "no frame was drawn";

    // The fireworks stop, and the row changes, while nobody looks.
    Form1->SalutTimer.OnTimer = nullptr;
    Form1->ShellTimer.OnTimer = nullptr;
    table = {Card(3, 8), Card(2, 0)};
    RestoreWindow(*Form1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return PresentedFrames(*Form1) > presented; }));
    EXPECT_TRUE(ScreenCardAt(CardLeft(0), CardTop(0)) == CardImage(CardImageIndex(table[0])));
    EXPECT_TRUE(ScreenCardAt(CardLeft(1), CardTop(1)) == CardImage(CardImageIndex(table[1])));
    EXPECT_EQ(ScreenPixel(*Form1, CardLeft(2) + 35, CardTop(2) + 48), Form1->Color())
        << "the third card is gone";
}

}  // namespace
