#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_check.h"
#include "failing_seams.h"
#include "help_file.h"
#include "main_window_fixture.h"
#include "modal_box_closer.h"
#include "ui/table_geometry.h"
#include "window_test_support.h"

// A failure inside any kind of the window's handlers (mouse, menu, timer,
// paint) is shown in the exception box and the program carries on: the
// cards are all there and the next event is handled as usual.
namespace {

int MiddleX(const TRect& rect) {
    return (rect.Left + rect.Right) / 2;
}

int MiddleY(const TRect& rect) {
    return (rect.Top + rect.Bottom) / 2;
}

std::string CountText(const char* prefix, std::size_t count) {
    std::string text = prefix;
    text += std::to_string(count);
    return text;
}

// What the player sees of the game; a handler that failed before changing
// anything leaves it as it was.
struct GameView {
    std::vector<Card> deck;
    std::vector<Card> table;
    int chainCount;
    std::vector<std::string> panels;
    int backImage;

    static GameView Now() {
        GameView view{::deck, ::table, ::chainCount, {}, ::backImage};
        for (int panel = 0; panel < 4; ++panel)
            view.panels.push_back(Form1->StatusBar.PanelText(panel));
        return view;
    }
    friend bool operator==(const GameView&, const GameView&) = default;
};

class HandlerExceptionsTest : public MainWindowTest {
protected:
    HandlerExceptionsTest() { Show(); }

    // Exactly one exception box, as the layer shows it, among the boxes
    // seen; its text goes to `text`.
    static void ExpectOneExceptionBox(const ModalBoxCloser& closer, const std::string& kind,
                                      std::string& text) {
        std::vector<SeenBox> shown;
        for (const SeenBox& box : closer.boxes())
            if (box.icon == SeenIcon::Error) shown.push_back(box);
        ASSERT_EQ(shown.size(), 1u) << kind;
        EXPECT_EQ(shown[0].caption, "Пасьянс \"Орлены Вей\"") << kind;
        EXPECT_EQ(shown[0].buttonCount, 1) << kind;
        EXPECT_TRUE(shown[0].okButton) << kind;
        EXPECT_EQ(shown[0].owner, SeenOwner::MainForm) << kind;
        text = shown[0].text;
    }

    static void ExpectOneExceptionBox(const ModalBoxCloser& closer, const Failure& failure) {
        std::string text;
        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, failure.kind, text));
        EXPECT_EQ(text, failure.shown);
    }

    // The game goes on: a click on the pile turns a card onto the row.
    static void ExpectADrawStillWorks(const std::string& kind) {
        EXPECT_EQ(CardsFault(), "") << kind;
        ASSERT_FALSE(deck.empty()) << kind;
        const std::size_t deckBefore = deck.size();
        ClickAt(*Form1, TMouseButton::mbLeft, MiddleX(kDeckRect), MiddleY(kDeckRect));
        EXPECT_EQ(deck.size(), deckBefore - 1) << kind;
        EXPECT_EQ(Form1->StatusBar.PanelText(0), CountText(" Карт в колоде: ", deck.size()))
            << kind;
        EXPECT_EQ(Form1->StatusBar.PanelText(1), CountText(" Карт на столе: ", table.size()))
            << kind;
        EXPECT_EQ(CardsFault(), "") << kind;
        EXPECT_TRUE(Form1->Visible()) << kind;
    }
};

TEST_F(HandlerExceptionsTest, AMouseReleaseThatEndsALostGameFailsWhileDealingTheNext) {
    for (const Failure& failure : Failures()) {
        // Neighbours never match and the deck is empty: the game is lost.
        deck.clear();
        table = {Card(0, 0), Card(1, 1), Card(2, 2), Card(3, 3), Card(0, 4)};
        chainCount = kCardCount - 5;
        ModalBoxCloser closer;
        // The failure comes halfway through the new deal's shuffle.
        FailingRandom random(failure.raise, 1000);

        ClickAt(*Form1, TMouseButton::mbRight, 400, 300);

        ASSERT_TRUE(random.failed()) << failure.kind;
        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, failure));
        ExpectADrawStillWorks(failure.kind);
    }
}

TEST_F(HandlerExceptionsTest, NewGameFromTheMenuFailsWhileShuffling) {
    for (const Failure& failure : Failures()) {
        ModalBoxCloser closer;
        FailingRandom random(failure.raise, 1000);

        Choose(*Form1, Form1->mnu_New_Game);

        ASSERT_TRUE(random.failed()) << failure.kind;
        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, failure));
        ExpectADrawStillWorks(failure.kind);
    }
}

TEST_F(HandlerExceptionsTest, RulesWithAFailingDocumentOpenerLeavesTheGameAsItWas) {
    HelpFileBesideProgram help;
    help.PutFile();
    for (const Failure& failure : Failures()) {
        const GameView before = GameView::Now();
        ModalBoxCloser closer;
        StandInOpener opener(failure.raise);

        Choose(*Form1, Form1->mnu_Rules);

        EXPECT_EQ(opener.opened, std::vector<std::string>{help.Path()}) << failure.kind;
        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, failure));
        EXPECT_TRUE(GameView::Now() == before) << failure.kind;
        ExpectADrawStillWorks(failure.kind);
    }
}

TEST_F(HandlerExceptionsTest, AShellLaunchFailsOnItsTimerAndTheFireworksGoOn) {
    for (const Failure& failure : Failures()) {
        Choose(*Form1, Form1->mnu_New_Game);
        // The last removal of a game: the outer cards share suit 0.
        deck.clear();
        table = {Card(0, 0), Card(1, 5), Card(0, 3)};
        chainCount = kCardCount - 3;
        ClickAt(*Form1, TMouseButton::mbLeft, MiddleX(CardRect(1)), MiddleY(CardRect(1)));
        ASSERT_TRUE(Form1->Fade_Timer.Enabled()) << failure.kind;
        // The fade is stepped here; the fireworks then run on the real timers.
        while (Form1->Fade_Timer.Enabled()) Form1->Fade_TimerTimer();
        ASSERT_TRUE(Form1->ShellTimer.Running()) << failure.kind;
        const GameView won = GameView::Now();
        // The frames would move the shells on; only launches change them here.
        // Shells of an earlier victory stay, frozen, until fireworks start again.
        Form1->SalutTimer.OnTimer = nullptr;
        const std::size_t shellsBefore = Form1->Fireworks.shells().size();
        std::size_t shellsUnderBox = 0;
        ModalBoxCloser closer(
            [&](const SeenBox&) { shellsUnderBox = Form1->Fireworks.shells().size(); });
        // The shell count and the first shell's x come, then a draw fails.
        FailingRandom random(failure.raise, 2);

        ASSERT_TRUE(ProcessEventsUntil([&] { return random.failed(); })) << failure.kind;

        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, failure));
        EXPECT_EQ(shellsUnderBox, shellsBefore) << failure.kind << ": no half-made shell";
        EXPECT_TRUE(ProcessEventsUntil([] { return Form1->SalutTimer.Running(); }))
            << failure.kind << ": the next launch starts the animation";
        EXPECT_TRUE(Form1->ShellTimer.Running()) << failure.kind;
        EXPECT_TRUE(ProcessEventsUntil([&] {
            return Form1->Fireworks.shells().size() > shellsBefore;
        })) << failure.kind;
        EXPECT_TRUE(GameView::Now() == won) << failure.kind;
        EXPECT_EQ(CardsFault(), "") << failure.kind;
    }
}

TEST_F(HandlerExceptionsTest, APaintThatMeetsACardOutsideTheImageSetIsShownAndLaterPaintsWork) {
    struct Case {
        const char* what;
        void (*paint)();
    };
    const Case cases[] = {
        {"repaint now", [] { Form1->Repaint(); }},
        {"a paint the window system asks for", [] { PaintAsTheWindowSystemAsks(*Form1); }},
    };
    const int fourthX = MiddleX(CardRect(3));
    const int fourthY = MiddleY(CardRect(3));
    for (const Case& c : cases) {
        Choose(*Form1, Form1->mnu_New_Game);
        const std::vector<Card> dealt = table;
        // Suit 5 is no suit: its image index lies past the image set.
        table.push_back(Card(5, 0));
        // The row is put right while the box is open, so that only one
        // paint fails.
        ModalBoxCloser closer([&](const SeenBox&) { table = dealt; });

        c.paint();

        std::string text;
        ASSERT_NO_FATAL_FAILURE(ExpectOneExceptionBox(closer, c.what, text));
        EXPECT_NE(text.find("45"), std::string::npos) << c.what << ": " << text;
        // Where the bad card would have gone, the table shows; the next
        // draw shows a card there.
        EXPECT_EQ(ScreenPixel(*Form1, fourthX, fourthY), clGreen) << c.what;
        ExpectADrawStillWorks(c.what);
        SettleEvents();
        EXPECT_NE(ScreenPixel(*Form1, fourthX, fourthY), clGreen) << c.what;
    }
}

}  // namespace
