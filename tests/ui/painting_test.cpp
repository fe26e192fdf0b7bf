/*
 * Compares what the window paints with card images drawn separately and with the plain table
 * colour. The tests change the shared deck and table directly and then call Repaint, since writing
 * to those vectors does not itself redraw the window. Positions are given as literal pixels, so a
 * change of layout shows up here. Card backs are covered too, from the menu choice to the refusal
 * of numbers out of range.
 */
#include <gtest/gtest.h>

#include "game/card.h"
#include "main_window_fixture.h"
#include "platform/exception.h"
#include "qt_native.h"
#include "screen_grab.h"

namespace {

using PaintingTest = MainWindowTest;

// Every pixel of a rectangle of the client area has the table colour.
bool AllGreen(const QImage& screen, int left, int top, int right, int bottom) {
    // Both ends are inclusive, so equal left and right values test a single column of pixels.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (PixelColor(screen, x, y) != clGreen) return false;
        }
    }
    return true;
}

// Builds the first cards in suit order, so with nine ranks card 9 is suit 1, rank 0.
std::vector<Card> Cards(int count) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.emplace_back(i / kRankCount, i % kRankCount);
    return cards;
}

TEST_F(PaintingTest, ADealShowsThreeCardsInARowAndAPileOf33) {
    Show();
    EXPECT_EQ(ScreenCardAt(6, 6), CardImage(CardImageIndex(Card(3, 8))));
    EXPECT_EQ(ScreenCardAt(82, 6), CardImage(CardImageIndex(Card(3, 7))));
    EXPECT_EQ(ScreenCardAt(158, 6), CardImage(CardImageIndex(Card(3, 6))));
    EXPECT_TRUE(AllGreen(GrabClientArea(*Form1), 234, 6, 305, 102)) << "no fourth card";

    // The pile's top card lies at (629, 324); the pile spans (619, 314) to (699, 419).
    EXPECT_EQ(ScreenCardAt(629, 324), CardImage(41));
    // The pile's first and last corner pixels must be painted, while the strips one pixel outside
    // its four sides must stay green.
    const QImage screen = GrabClientArea(*Form1);
    EXPECT_NE(PixelColor(screen, 619, 314), clGreen);
    EXPECT_NE(PixelColor(screen, 699, 419), clGreen);
    EXPECT_TRUE(AllGreen(screen, 618, 300, 618, 419));
    EXPECT_TRUE(AllGreen(screen, 600, 313, 699, 313));
    EXPECT_TRUE(AllGreen(screen, 700, 314, 703, 424));
    EXPECT_TRUE(AllGreen(screen, 619, 420, 699, 424));
}

TEST_F(PaintingTest, ThePileMovesOnePixelForEveryThreeCards) {
    Show();
    struct Case {
        int cards;
        int topX, topY;
    };
    // The top card is shifted by (cards - 1) / 3 pixels in x and y: 0 for one or three cards, 1
    // for four, 2 for seven. A full pile of 33 gives 10, hence (629, 324) in the test above.
    for (const Case& c :
         {Case{1, 619, 314}, Case{3, 619, 314}, Case{4, 620, 315}, Case{7, 621, 316}}) {
        deck = Cards(c.cards);
        Form1->Repaint();
        EXPECT_EQ(ScreenCardAt(c.topX, c.topY), CardImage(41)) << c.cards << " cards";
        const QImage screen = GrabClientArea(*Form1);
        // A card is 71 pixels wide, so this begins right after the top card. In the first case it
        // also shows that the old pile, which reached x = 699, was erased.
        EXPECT_TRUE(AllGreen(screen, c.topX + 71, 300, 703, 424)) << c.cards << " cards";
    }
}

TEST_F(PaintingTest, AnEmptyDeckDrawsNoPile) {
    Show();
    deck.clear();
    Form1->Repaint();
    EXPECT_TRUE(AllGreen(GrabClientArea(*Form1), 600, 300, 703, 424));
}

TEST_F(PaintingTest, TheTenthCardOpensTheSecondGridRow) {
    Show();
    table = Cards(10);
    Form1->Repaint();
    // A grid row holds nine cards: card 8 starts at 6 + 8 * 76 = 614, and card 9 goes back to x =
    // 6, 101 pixels lower.
    EXPECT_EQ(ScreenCardAt(614, 6), CardImage(8));
    EXPECT_EQ(ScreenCardAt(6, 107), CardImage(9));
}

TEST_F(PaintingTest, ChoosingBackThreeChecksItAloneAndRepaintsThePileAtOnce) {
    Show();
    Choose(*Form1, Form1->mnuShirt3);

    // Back n uses image 35 + n, so back 3 is 38 and the starting back 6 is 41.
    EXPECT_EQ(backImage, 38);
    EXPECT_EQ(ScreenCardAt(629, 324), CardImage(38)) << "repainted before returning";
    EXPECT_EQ(ScreenCardAt(6, 6), CardImage(CardImageIndex(Card(3, 8))));
    const std::vector<bool> checks = {Form1->mnuShirt1.Checked(), Form1->mnuShirt2.Checked(),
                                      Form1->mnuShirt3.Checked(), Form1->mnuShirt4.Checked(),
                                      Form1->mnuShirt5.Checked(), Form1->mnuShirt6.Checked(),
                                      Form1->mnuShirt7.Checked()};
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(PaintingTest, SetBackRefusesABackThatDoesNotExist) {
    // The nearest numbers outside 1 to 7. A refused call must leave both the image and the checked
    // item as they were.
    for (const int back : {0, 8}) {
        EXPECT_THROW(Form1->SetBack(back), Exception) << back;
    }
    EXPECT_EQ(backImage, 41);
    EXPECT_TRUE(Form1->mnuShirt6.Checked());
}

}  // namespace
