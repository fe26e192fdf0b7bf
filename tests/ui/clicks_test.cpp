/*
 * Replays mouse clicks on the shown main window from a table of cases and checks what each one did
 * to the game. Run overwrites the shared deck and table, performs the click and works out an
 * Outcome from the changed sizes or, failing that, from the last status panel. The loop compares
 * that outcome with the expected one by name. The cases sit on the edges of the clickable areas,
 * so they fix the exact geometry as well as the meaning of the buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/card.h"
#include "main_window_fixture.h"

namespace {

// Cards in suit order: with nine ranks, card 10 is suit 1, rank 1.
std::vector<Card> Cards(int count) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.emplace_back(i / kRankCount, i % kRankCount);
    return cards;
}

// What a click did, told apart by its traces on the game and the status bar.
enum class Outcome { Nothing, Drew, Removed, Finished };

const char* Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Nothing:
            return "nothing";
        case Outcome::Drew:
            return "a draw";
        case Outcome::Removed:
            return "a removal";
        case Outcome::Finished:
            return "the finish of a move";
    }
    return "?";
}

// One row of the table. The click is stored as a callable so that it runs only after Run has set
// up deckCards and row.
struct ClickCase {
    const char* what;
    int deckCards;
    std::vector<Card> row;
    std::function<void()> click;
    Outcome outcome;
};

class ClicksTest : public MainWindowTest {
protected:
    Outcome Run(const ClickCase& c) {
        deck = Cards(c.deckCards);
        table = c.row;
        // A marker text, so that a message left by the previous case cannot pass for a result of
        // this click.
        Form1->SetStatusText(3, "unchanged");
        const std::size_t deckBefore = deck.size();
        const std::size_t rowBefore = table.size();
        c.click();
        // With 33 cards and a row of three, a draw gives 32 and four, a removal 33 and two. The
        // panel text is consulted only when both sizes are unchanged.
        if (deck.size() == deckBefore - 1 && table.size() == rowBefore + 1) return Outcome::Drew;
        if (table.size() == rowBefore - 1) return Outcome::Removed;
        if (deck.size() != deckBefore || table.size() != rowBefore) return Outcome::Nothing;
        return Form1->StatusBar.PanelText(3) == " Ход возможен..." ? Outcome::Finished
                                                                   : Outcome::Nothing;
    }
};

TEST_F(ClicksTest, EachReleaseRunsTheOperationUnderIt) {
    Show();
    auto left = [](int x, int y) { return [=] { ClickAt(*Form1, TMouseButton::mbLeft, x, y); }; };
    // No two neighbours of a middle card match in this row.
    const std::vector<Card> three = {Card(0, 0), Card(1, 5), Card(2, 3)};
    // The outer cards share suit 0, so the middle one can go; in the row above, (0,0) and (2,3)
    // share neither suit nor rank.
    const std::vector<Card> matching = {Card(0, 0), Card(1, 5), Card(0, 3)};
    const std::vector<Card> full = Cards(36);

    // Cards start at x = 6 + 76 * column and are 71 wide, so card 1's image ends at x = 152 and a
    // click at 153 still hits its rectangle. Card 35 lies in column 8 of row 3, from (614, 309),
    // which is why (650, 350) hits both it and the deck rectangle.
    const ClickCase cases[] = {
        {"the deck rectangle's corner, outside the pile", 33, three, left(613, 308), Outcome::Drew},
        {"the pile's far corner, outside the deck rectangle", 33, three, left(690, 410),
         Outcome::Nothing},
        {"just past card 1's image, inside its rectangle", 33, three, left(153, 102),
         Outcome::Finished},
        {"card 0's rectangle, the first card", 33, three, left(77, 102), Outcome::Nothing},
        {"the gap between cards 0 and 1", 33, three, left(78, 50), Outcome::Nothing},
        {"the gap between cards 1 and 2", 33, three, left(154, 50), Outcome::Nothing},
        {"the last card", 33, three, left(200, 50), Outcome::Nothing},
        {"a middle card whose neighbours match", 33, matching, left(100, 50), Outcome::Removed},
        {"the right button on empty table", 33, three,
         [] { ClickAt(*Form1, TMouseButton::mbRight, 400, 300); }, Outcome::Finished},
        {"the right button on the pile", 33, three,
         [] { ClickAt(*Form1, TMouseButton::mbRight, 650, 350); }, Outcome::Finished},
        {"the middle button on the first card", 33, three,
         [] { ClickAt(*Form1, TMouseButton::mbMiddle, 20, 20); }, Outcome::Finished},
        {"a press on the pile released on a middle card", 33, matching,
         [] {
             // Press and release hit different targets, which shows that the release point
             // decides.
             PressAt(*Form1, TMouseButton::mbLeft, 650, 350);
             ReleaseAt(*Form1, TMouseButton::mbLeft, 100, 50);
         },
         Outcome::Removed},
        {"card 35 of a full row, inside the deck rectangle", 0, full, left(650, 350),
         Outcome::Nothing},
        {"the status bar", 33, three, left(100, 430), Outcome::Nothing},
    };
    for (const ClickCase& c : cases) {
        EXPECT_STREQ(Name(Run(c)), Name(c.outcome)) << c.what;
    }
}

}  // namespace
