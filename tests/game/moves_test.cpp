/*
 * Runs one player action on a prepared position and compares the row, the chain count and the
 * exact list of window calls with the expected ones. Cases() supplies the positions; MovesTest
 * copies one into the globals deck, table and chainCount, calls DrawFromDeck, TryRemove or
 * FinishMove, and reads the outcome from the same globals and from window.calls. A lost game is
 * dealt anew within the action, so its expected trace goes on with that of a new game. NoMovesLeft
 * is tested separately, on positions alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "game_fixture.h"
#include "scripted_random.h"

namespace {

enum class Action { Draw, Remove, Finish };

// One row of the test table: the position before, a single action, and what it must leave behind.
// The name also becomes part of the test's name, so it has to stay unique even after punctuation
// is replaced.
struct MoveCase {
    const char* name;
    std::vector<Card> deckBefore;
    std::vector<Card> tableBefore;
    int chainsBefore;
    Action action;
    int index;  // for Remove
    // After the action; a lost game ends in a new deal, checked by the trace.
    std::vector<Card> tableAfter;
    // Compared only when tableAfter is not empty; after a lost game the test expects 0 directly.
    int chainsAfter;
    std::vector<std::string> trace;
};

const std::string kStatusMove = "Status 3  Ход возможен...";
const std::string kStatusNoMoves = "Status 3  Возможных ходов нет.";
// Expected when the game is lost with five cards in the row; with four cards it is kShortBox, also
// when the fourth has just been drawn.
const std::string kLongBox =
    "MessageBox [Пасьянс не сошёлся !] К сожалению, возможных ходов нет. Игра окончена.";
const std::string kShortBox =
    "MessageBox [Пасьянс не сошёлся !] Как жаль... У меня почти получилось...\n\n\t\t\t\t Orlena "
    "Vey...";

// Takes head by value, so the caller's list stays unchanged and calls can be nested to chain three
// or more pieces.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Rows without a removable card.
const std::vector<Card> kDeadFive = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 4}};
// Only cards with two neighbours can go: index 1 lies between (0, 0) and (2, 2), index 2 between
// (1, 1) and (3, 3), and neither pair shares a suit or a rank.
const std::vector<Card> kDeadFour = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// One card in the deck is enough to keep a row without matches from counting as lost.
const Card kSpare(2, 7);

// A removal compares the two neighbours of the clicked card, then takes the left one. With (0, 0),
// (1, 5), (0, 3) and index 1 the outer cards share suit 0, so (0, 0) goes and the clicked (1, 5)
// stays. In the won and lost rows the chain count fits the cards held, for example 31 + 5 = 36,
// while other rows use arbitrary counts.
std::vector<MoveCase> Cases() {
    const std::vector<std::string> newGame = NewGameTrace();
    return {
        {"removal by suit erases the left neighbour",
         {kSpare},
         {{0, 0}, {1, 5}, {0, 3}},
         0,
         Action::Remove,
         1,
         {{1, 5}, {0, 3}},
         1,
         {"Repaint", "Status 0  Карт в колоде: 1", "Status 1  Карт на столе: 2",
          "Status 2  Удачных цепочек: 1", kStatusMove}},
        {"removal by rank",
         {kSpare},
         {{3, 4}, {0, 0}, {1, 5}, {2, 0}, {1, 1}},
         5,
         Action::Remove,
         2,
         {{3, 4}, {1, 5}, {2, 0}, {1, 1}},
         6,
         {"Repaint", "Status 0  Карт в колоде: 1", "Status 1  Карт на столе: 4",
          "Status 2  Удачных цепочек: 6", kStatusMove}},
        {"no match although the clicked card shares a suit with its neighbour",
         {kSpare},
         {{0, 0}, {0, 5}, {1, 3}},
         0,
         Action::Remove,
         1,
         {{0, 0}, {0, 5}, {1, 3}},
         0,
         {kStatusMove}},
        {"first card does nothing at all",
         {},
         {{0, 0}, {1, 5}, {0, 3}, {0, 4}},
         0,
         Action::Remove,
         0,
         {{0, 0}, {1, 5}, {0, 3}, {0, 4}},
         0,
         {}},
        {"last card does nothing at all", {}, kDeadFour, 0, Action::Remove, 3, kDeadFour, 0, {}},
        {"an index outside the row does nothing",
         {},
         kDeadFour,
         0,
         Action::Remove,
         -1,
         kDeadFour,
         0,
         {}},
        {"draw from an empty deck changes nothing, not even panel 3",
         {},
         kDeadFive,
         0,
         Action::Draw,
         0,
         kDeadFive,
         0,
         {}},
        {"two cards left with cards in the deck is no victory",
         {kSpare},
         {{0, 0}, {1, 5}, {0, 3}},
         20,
         Action::Remove,
         1,
         {{1, 5}, {0, 3}},
         21,
         {"Repaint", "Status 0  Карт в колоде: 1", "Status 1  Карт на столе: 2",
          "Status 2  Удачных цепочек: 21", kStatusMove}},
        {"the win: empty deck and two cards left",
         {},
         {{0, 0}, {1, 5}, {0, 3}},
         33,
         Action::Remove,
         1,
         {{1, 5}, {0, 3}},
         34,
         {"Repaint", "Status 0  Карт в колоде: 0", "Status 1  Карт на столе: 2",
          "Status 2  Удачных цепочек: 34", "Status 3  П о б е д а !!!", "StartVictory"}},
        {"lost with five cards shows the plain text",
         {},
         kDeadFive,
         31,
         Action::Finish,
         0,
         {},
         0,
         Join({kStatusMove, kStatusNoMoves, kLongBox}, newGame)},
        {"lost with four cards shows the personal text",
         {},
         kDeadFour,
         32,
         Action::Finish,
         0,
         {},
         0,
         Join({kStatusMove, kStatusNoMoves, kShortBox}, newGame)},
        {"lost on a failed removal ends with the new game's panel 3",
         {},
         kDeadFour,
         32,
         Action::Remove,
         1,
         {},
         0,
         Join({kStatusMove, kStatusNoMoves, kShortBox}, newGame)},
        {"lost on a draw: panel 3 is rewritten after the new deal",
         {{3, 3}},
         {{0, 0}, {1, 1}, {2, 2}},
         32,
         Action::Draw,
         0,
         {},
         0,
         Join(Join({"Repaint", "Status 0  Карт в колоде: 0", "Status 1  Карт на столе: 4",
                    kStatusNoMoves, kShortBox},
                   newGame),
              {kStatusMove})},
        {"right button with cards in the deck",
         {kSpare},
         kDeadFour,
         0,
         Action::Finish,
         0,
         kDeadFour,
         0,
         {kStatusMove}},
        {"right button with an empty deck and a possible move",
         {},
         {{0, 0}, {1, 5}, {0, 3}},
         0,
         Action::Finish,
         0,
         {{0, 0}, {1, 5}, {0, 3}},
         0,
         {kStatusMove}},
        {"right button on a won row leaves the victory alone",
         {},
         {{1, 5}, {0, 3}},
         34,
         Action::Finish,
         0,
         {{1, 5}, {0, 3}},
         34,
         {kStatusMove}},
        {"drawing the last card onto a row with a removable card",
         {{0, 8}},
         {{0, 0}, {1, 5}, {0, 3}},
         0,
         Action::Draw,
         0,
         {{0, 0}, {1, 5}, {0, 3}, {0, 8}},
         0,
         {"Repaint", "Status 0  Карт в колоде: 0", "Status 1  Карт на столе: 4", kStatusMove}},
    };
}

// GameTest is a plain fixture without parameters; the second base adds GetParam().
class MovesTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovesTest, ChangesTheGameAndReportsInOrder) {
    const MoveCase& test = GetParam();
    ScriptedRandom random;
    // Needed by the rows that end in a new deal: its shuffle draws from this source, and a draw
    // without script or fallback would be reported as a failure.
    random.SetFallback(0);
    // The fixture has already cleared the globals, so the position consists of exactly what is set
    // here.
    deck = test.deckBefore;
    table = test.tableBefore;
    chainCount = test.chainsBefore;

    switch (test.action) {
        case Action::Draw:
            DrawFromDeck(window);
            break;
        case Action::Remove:
            TryRemove(window, test.index);
            break;
        case Action::Finish:
            FinishMove(window);
            break;
    }

    // Whole lists are compared, so an extra, missing or reordered call fails, and an empty trace
    // demands that the window is not touched.
    EXPECT_EQ(window.calls, test.trace);
    // An empty tableAfter marks a lost game. This works because no other row of the table ends
    // without cards on the table.
    if (!test.tableAfter.empty()) {
        EXPECT_EQ(table, test.tableAfter);
        EXPECT_EQ(chainCount, test.chainsAfter);
    } else {
        // A lost game deals again.
        EXPECT_EQ(deck.size(), 33u);
        EXPECT_EQ(table.size(), 3u);
        EXPECT_EQ(chainCount, 0);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "removal by rank"
// becomes "removal_by_rank". The cast to unsigned char is required because isalnum is undefined
// for negative char values.
INSTANTIATE_TEST_SUITE_P(Rules, MovesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// True is expected only for an empty deck and a row that has middle cards but no match. Rows of
// two or no cards have no middle card at all and must still give false, or a won row would count
// as lost. In the last case index 1 fails on (1, 1) and (2, 2), and index 2 matches on suit 0, so
// a scan that stops one card early is caught.
TEST_F(GameTest, NoMovesLeftScansOnlyTheRow) {
    struct Case {
        std::vector<Card> deck;
        std::vector<Card> row;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{kSpare}, kDeadFive, false},                   // a card to draw is a move
        {{}, kDeadFive, true},                          //
        {{}, {{0, 0}, {1, 1}, {2, 0}}, false},          // last possible middle card
        {{}, {{0, 0}, {1, 1}}, false},                  // won row
        {{}, {}, false},                                //
        {{}, {{1, 1}, {0, 0}, {2, 2}, {0, 3}}, false},  // match at the end of the scan
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        // Both globals are overwritten in each pass, so nothing carries over from the case before.
        deck = cases[n].deck;
        table = cases[n].row;
        EXPECT_EQ(NoMovesLeft(), cases[n].expected) << "case " << n;
    }
}

}  // namespace
