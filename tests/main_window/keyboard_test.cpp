#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "game/texts.h"
#include "main_window_fixture.h"
#include "modal_box_closer.h"
#include "platform/key.h"
#include "scripted_random.h"
#include "ui/table_geometry.h"
#include "ui/table_items.h"
#include "window_test_support.h"

namespace {

using enum TKey;

// The real main window played from the keyboard, as the window system
// delivers the keys, and read as a screen reader reads its table.
class KeyboardTest : public MainWindowTest {
protected:
    static int Focused() { return Form1->AccessibleTable.FocusedItem(); }
    static const std::vector<TAccessibleItem>& Items() { return Form1->AccessibleTable.Items(); }

    static void Press(std::initializer_list<TKey> keys) {
        for (const TKey key : keys) PressKey(*Form1, key);
    }

    // Moves the focus to `target` with the arrows, Home and End.
    static void FocusByKeys(int target) {
        for (int step = 0; step < 40 && Focused() != target; ++step) {
            const TAccessibleItem& now = Items()[static_cast<std::size_t>(Focused())];
            const TAccessibleItem& wanted = Items()[static_cast<std::size_t>(target)];
            if (target == 0) {
                PressKey(*Form1, Home);
            } else if (target + 1 == static_cast<int>(Items().size())) {
                PressKey(*Form1, End);
            } else if (wanted.gridRow != now.gridRow) {
                PressKey(*Form1, wanted.gridRow < now.gridRow ? Up : Down);
            } else {
                PressKey(*Form1, target < Focused() ? Left : Right);
            }
        }
        ASSERT_EQ(Focused(), target) << "the keys did not reach item " << target;
    }

    // The game and what its window shows and says, to compare two ways of
    // making the same move.
    struct Outcome {
        std::vector<Card> row;
        std::vector<Card> pile;
        std::int32_t chains;
        std::vector<std::string> panels;
        std::vector<std::string> boxes;
        std::string said;

        bool operator==(const Outcome&) const = default;
    };

    static Outcome Observe(const ModalBoxCloser& closer) {
        Outcome outcome{table, deck, chainCount, {}, {}, Form1->AccessibleTable.LastAnnouncement()};
        for (int panel = 0; panel < 4; ++panel) {
            outcome.panels.push_back(Form1->StatusBar.PanelText(panel));
        }
        for (const SeenBox& box : closer.boxes()) outcome.boxes.push_back(box.text);
        return outcome;
    }

    // Sets a game with the focus on `item`, as a screen reader can ask, and
    // nothing said yet.
    static void SetGame(const std::vector<Card>& row, const std::vector<Card>& pile, int item) {
        deck = pile;
        table = row;
        chainCount = 36 - static_cast<std::int32_t>(row.size() + pile.size());
        Form1->AccessibleTable.OnFocusRequest(item);
        Form1->AccessibleTable.Announce("");
        Form1->RepaintNow();
    }
};

TEST_F(KeyboardTest, TheTableIsAListOfItsCardsAndThePileWhoseFocusTheKeysMove) {
    Show();
    EXPECT_EQ(Form1->AccessibleTable.Name(), "Ряд карт");
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_EQ(Items()[0].name, "шестёрка червей, 1 из 3");
    EXPECT_EQ(Items()[2].name, "восьмёрка червей, 3 из 3");
    EXPECT_EQ(Items()[3].name, "колода, 33 карты");
    EXPECT_EQ(Items()[3].role, TAccessibleRole::Button);
    EXPECT_EQ(Focused(), 3) << "a new deal puts the focus on the pile";

    const struct {
        TKey key;
        int focused;
    } steps[] = {{Left, 2}, {Left, 1},  {Home, 0}, {Left, 0}, {Right, 1},
                 {End, 3},  {Right, 3}, {Up, 2},   {Down, 3}, {Space, 4}};
    for (const auto& step : steps) {
        PressKey(*Form1, step.key);
        EXPECT_EQ(Focused(), step.focused) << "after key " << static_cast<int>(step.key);
    }
    EXPECT_EQ(Items().size(), 5u) << "Space on the pile dealt a card, and the pile kept the focus";
    EXPECT_EQ(Items()[4].name, "колода, 32 карты");
    EXPECT_EQ(Form1->AccessibleTable.LastAnnouncement(),
              "Сдана девятка червей. В колоде 32 карты.");

    // A left release on a card takes the focus there without the cue, and
    // the keys go on from there.
    ClickAt(*Form1, TMouseButton::mbLeft, CardLeft(0) + 10, CardTop(0) + 10);
    EXPECT_EQ(Focused(), 0);
    EXPECT_FALSE(Form1->KeyboardCues());
    ClickAt(*Form1, TMouseButton::mbLeft, 400, 300);
    EXPECT_EQ(Focused(), 0) << "a release on the green table leaves the focus";
    PressKey(*Form1, Right);
    EXPECT_EQ(Focused(), 1);
}

TEST_F(KeyboardTest, TheTableHasTheKeyboardFocusOnceShownAndAgainAfterABox) {
    // The window system activates the window, and then the box's owner, in
    // its own time.
    const auto tableHasFocus = [] { return ClientAreaHasKeyboardFocus(*Form1); };
    Show();
    EXPECT_TRUE(ProcessEventsUntil(tableHasFocus)) << "once shown";
    {
        ModalBoxCloser closer;
        Choose(*Form1, Form1->mnu_About);
        ASSERT_EQ(closer.boxes().size(), 1u);
    }
    EXPECT_TRUE(ProcessEventsUntil(tableHasFocus)) << "after the box";
}

TEST_F(KeyboardTest, EnterAndSpaceActAsALeftReleaseOverTheItemsMiddle) {
    Show();
    const std::vector<Card> matching = {Card(0, 0), Card(1, 5), Card(0, 3), Card(2, 2)};
    const std::vector<Card> dead = {Card(0, 0), Card(1, 1), Card(2, 2), Card(3, 3), Card(0, 4)};
    const std::vector<Card> pile = {Card(1, 7), Card(3, 4)};
    const struct {
        const char* what;
        std::vector<Card> row;
        std::vector<Card> pile;
        int item;
        TKey key;
        std::string said;
        std::size_t boxes;
    } cases[] = {
        {"the pile deals", matching, pile, 4, Enter, "Сдана десятка червей. В колоде 1 карта.", 0},
        {"a card whose neighbours match takes its left one", matching, pile, 1, Space,
         "Снят туз треф. В ряду 3 карты.", 0},
        {"a card whose neighbours do not match ends the move", matching, pile, 2, Enter,
         "Ход невозможен.", 0},
        {"the first card does nothing", matching, pile, 0, Enter, "Ход невозможен.", 0},
        {"the last move of a lost game shows the box and deals anew", dead, {}, 2, Enter, "", 1},
    };
    for (const auto& c : cases) {
        Outcome byKey;
        {
            ModalBoxCloser closer;
            SetGame(c.row, c.pile, c.item);
            PressKey(*Form1, c.key);
            byKey = Observe(closer);
        }
        Outcome byMouse;
        {
            ModalBoxCloser closer;
            SetGame(c.row, c.pile, c.item);
            const ClientPoint centre = ItemCentre(c.item, {c.row, c.pile.size()});
            ClickAt(*Form1, TMouseButton::mbLeft, centre.x, centre.y);
            byMouse = Observe(closer);
        }
        EXPECT_TRUE(byKey == byMouse) << c.what;
        EXPECT_EQ(byKey.said, c.said) << c.what;
        EXPECT_EQ(byKey.boxes.size(), c.boxes) << c.what;
    }
}

TEST_F(KeyboardTest, TheCueComesWithTheFirstKeyAndGoesWithTheNextMousePress) {
    Show();
    const PixelGrid mousePlayers = GrabScreen(*Form1);
    // Left of the last card: a black ring around a white one, two pixels
    // each, against the card's edge; the gap's last pixel stays green.
    const int gapX = CardLeft(2) - 5;
    ASSERT_EQ(mousePlayers.At(gapX + 4, 50), clGreen);

    PressKey(*Form1, Left);
    EXPECT_TRUE(Form1->KeyboardCues());
    const PixelGrid keyboardPlayers = GrabScreen(*Form1);
    std::vector<TColor> gap;
    for (int x = gapX; x < CardLeft(2); ++x) gap.push_back(keyboardPlayers.At(x, 50));
    EXPECT_EQ(gap, (std::vector<TColor>{clGreen, clBlack, clBlack, clWhite, clWhite}));
    EXPECT_EQ(keyboardPlayers.At(CardLeft(1) - 2, 50), clGreen) << "no cue on another card";

    PressAt(*Form1, TMouseButton::mbLeft, 400, 300);
    EXPECT_FALSE(Form1->KeyboardCues());
    EXPECT_TRUE(GrabScreen(*Form1) == mousePlayers) << "the mouse player's picture, unchanged";
    ReleaseAt(*Form1, TMouseButton::mbLeft, 400, 300);
}

// WCAG 2's relative luminance of a colour and contrast ratio of two.
double Luminance(TColor color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(color)) + 0.7152 * linear(GreenOf(color)) +
           0.0722 * linear(BlueOf(color));
}

double Contrast(TColor a, TColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of the focus cue around `card` (client pixels), read
// in device pixels from the pictures without and with the cue, at every
// place along the card's four edges: `under`, the best of the cue's pixels
// across its rings against what lay there before (WCAG 2.2's measure of a
// focus indicator); `between`, its innermost pixel against its outermost,
// so that the cue stands out as a line of its own wherever the table, a
// card or the pile's sides lie next to it.
struct CueContrast {
    double under = 1e9;
    double between = 1e9;
};

CueContrast MeasureCue(const PixelGrid& without, const PixelGrid& with, const TRect& card,
                       double ratio) {
    const auto device = [ratio](int client) {
        return static_cast<int>(std::lround(client * ratio));
    };
    const int left = device(card.Left), top = device(card.Top);
    const int right = device(card.Right), bottom = device(card.Bottom);
    const int thickness = device(4);
    CueContrast least;
    // Each ray: from the card's edge pixel (step 0) outwards.
    const auto ray = [&](int x0, int y0, int dx, int dy) {
        double under = 0;
        for (int step = 1; step <= thickness; ++step) {
            const int x = x0 + dx * step, y = y0 + dy * step;
            under = std::max(under, Contrast(with.At(x, y), without.At(x, y)));
        }
        const TColor inner = with.At(x0 + dx, y0 + dy);
        const TColor outer = with.At(x0 + dx * thickness, y0 + dy * thickness);
        least.under = std::min(least.under, under);
        least.between = std::min(least.between, Contrast(inner, outer));
    };
    for (int y = top; y < bottom; ++y) {
        ray(left, y, -1, 0);
        ray(right - 1, y, +1, 0);
    }
    for (int x = left; x < right; ++x) {
        ray(x, top, 0, -1);
        ray(x, bottom - 1, 0, +1);
    }
    return least;
}

// The cue stands out by at least 3:1 from what lies under it and its rings
// from each other: beside the white edge of a card, and on the pile (its
// black sides, the green) with every back, at the screen's own pixel ratio
// (the tests run at 1 and 2).
TEST_F(KeyboardTest, TheCueStandsOutOnACardAndOnThePileWithEveryBack) {
    Show();
    const double ratio = Form1->PixelRatio();
    struct Case {
        std::string what;
        int back;
        TKey key;  // shows the cue and keeps the focus where it is
    };
    std::vector<Case> cases = {{"the first card", 6, Home}};
    for (int back = 1; back <= kBackCount; ++back) {
        cases.push_back({"the pile with back " + std::to_string(back), back, End});
    }
    const TMenuItem* backs[] = {&Form1->mnuShirt1, &Form1->mnuShirt2, &Form1->mnuShirt3,
                                &Form1->mnuShirt4, &Form1->mnuShirt5, &Form1->mnuShirt6,
                                &Form1->mnuShirt7};
    for (const Case& c : cases) {
        Choose(*Form1, *backs[c.back - 1]);
        PressKey(*Form1, c.key);
        const int item = Focused();
        PressAt(*Form1, TMouseButton::mbLeft, 400, 300);
        ReleaseAt(*Form1, TMouseButton::mbLeft, 400, 300);
        const PixelGrid without = GrabDevicePicture(*Form1);
        PressKey(*Form1, c.key);
        ASSERT_EQ(Focused(), item) << c.what;
        const PixelGrid with = GrabDevicePicture(*Form1);
        ASSERT_FALSE(with == without) << c.what << ": no cue";

        RecordProperty("pixel ratio", std::to_string(ratio));
        const CueContrast least =
            MeasureCue(without, with, CueCardBounds(item, {table, deck.size()}), ratio);
        RecordProperty(c.what + " under", std::to_string(least.under));
        RecordProperty(c.what + " between", std::to_string(least.between));
        EXPECT_GE(least.under, 3.0) << c.what << " at " << ratio << "x";
        EXPECT_GE(least.between, 3.0) << c.what << " at " << ratio << "x";
    }
}

TEST_F(KeyboardTest, AWinnableDealIsWonWithKeysAlone) {
    Show();
    // The timers tick on, but only the test's own calls move the victory on.
    for (TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
        timer->OnTimer = nullptr;
    }
    {
        // A deal won by taking the leftmost removal while there is one, and
        // else dealing.
        SeededRandom deal(573);
        Choose(*Form1, Form1->mnu_New_Game);
    }
    ASSERT_EQ(Focused(), 3);
    for (int move = 0; move < 200 && !Form1->Win_lbl.Visible(); ++move) {
        int target = static_cast<int>(table.size());
        for (std::size_t i = 1; i + 1 < table.size(); ++i) {
            const Card left = table[i - 1];
            const Card right = table[i + 1];
            if (left.rank == right.rank || left.suit == right.suit) {
                target = static_cast<int>(i);
                break;
            }
        }
        ASSERT_LT(target, static_cast<int>(Items().size())) << "no move left at move " << move;
        FocusByKeys(target);
        PressKey(*Form1, move % 2 == 0 ? Enter : Space);
    }
    ASSERT_TRUE(Form1->Win_lbl.Visible()) << "the deal was not won";
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(Form1->StatusBar.PanelText(3), kVictoryText);
    EXPECT_EQ(Form1->StatusBar.PanelAccessibleText(3), "Победа !!!");
    EXPECT_EQ(Form1->AccessibleTable.LastAnnouncement(), "Победа! Пасьянс сошёлся.");

    // The fade, then the fireworks under a night sky.
    ASSERT_TRUE(Form1->Fade_Timer.Enabled());
    for (int tick = 0; tick < 200 && Form1->Fade_Timer.Enabled(); ++tick) Form1->Fade_TimerTimer();
    EXPECT_EQ(Form1->Color(), 0x001000u);
    EXPECT_FALSE(Form1->Win_lbl.Visible());
    ASSERT_TRUE(Form1->ShellTimer.Enabled());
    Form1->ShellTimerTimer();
    ASSERT_TRUE(Form1->SalutTimer.Enabled());
    // The paint that the label's hiding asked for comes first, then a frame.
    SettleEvents();
    Form1->SalutTimerTimer();
    EXPECT_EQ(ScreenPixel(*Form1, 400, 250), 0x003000u);
}

}  // namespace
