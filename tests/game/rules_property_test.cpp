/*
 * Plays 200000 random actions and checks after each that no card was lost or doubled. The actions
 * change the globals deck, table and chainCount, and EveryCardOnce reads them back. A lost game
 * deals again by itself; a won one has to be restarted by the loop.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "game/game_state.h"
#include "game/rules.h"
#include "game_fixture.h"
#include "scripted_random.h"

namespace {

// Counts wins so that the run is known to have reached the end of games.
class CountingWindow : public RecordingGameWindow {
public:
    int victories = 0;
    int lostGames = 0;
    void StartVictory() override { ++victories; }
    void ShowMessageBox(const std::string&, const std::string&) override { ++lostGames; }
    void RepaintNow() override {}
    void SetStatusText(int, const std::string&) override {}
};

::testing::AssertionResult EveryCardOnce() {
    // Duplicates collapse in the set, so it is smaller than the number of cards held as soon as
    // one appears twice.
    std::set<std::pair<int, int>> seen;
    for (const Card& card : deck) seen.emplace(card.suit, card.rank);
    for (const Card& card : table) seen.emplace(card.suit, card.rank);
    const std::size_t held = deck.size() + table.size();
    if (seen.size() != held) return ::testing::AssertionFailure() << "a card is held twice";
    // A removal moves one card from the row into the count, which keeps the sum at 36: 20 in the
    // deck and 5 in the row mean 11 removed.
    if (held + static_cast<std::size_t>(chainCount) != 36)
        return ::testing::AssertionFailure()
               << deck.size() << " in the deck + " << table.size() << " on the table + "
               << chainCount << " removed != 36";
    for (const auto& [suit, rank] : seen)
        if (suit < 0 || suit > 3 || rank < 0 || rank > 8)
            return ::testing::AssertionFailure() << "no such card " << suit << "," << rank;
    return ::testing::AssertionSuccess();
}

TEST_F(GameTest, RandomActionsKeepEveryCardExactlyOnce) {
    SeededRandom deals(20261215);
    // Separate from the source of the deals, so shuffling does not use up the player's choices;
    // both seeds are fixed, which makes a failing step repeatable.
    std::mt19937 player(7);
    CountingWindow counting;
    NewGame(counting);

    for (int step = 0; step < 200000; ++step) {
        const unsigned choice = player() % 10;
        // Of the values 0 to 9, four draw, five try a removal and one finishes the move.
        if (choice < 4) {
            DrawFromDeck(counting);
        } else if (choice < 9) {
            // Indexes past both ends of the row too.
            const int index = static_cast<int>(player() % (table.size() + 2)) - 1;
            // For a row of three the remainder is 0 to 4 and the index -1 to 3. The cast comes
            // before the subtraction, as an unsigned 0 - 1 would wrap around.
            TryRemove(counting, index);
        } else {
            FinishMove(counting);
        }
        ASSERT_TRUE(EveryCardOnce()) << "after step " << step;
        if (IsVictory()) {
            // Two of the 36 cards remain in a won row.
            ASSERT_EQ(chainCount, 34);
            NewGame(counting);
        }
    }
    // Without a lost game the run would not have covered the deal that follows one.
    EXPECT_GT(counting.lostGames, 0);
}

}  // namespace
