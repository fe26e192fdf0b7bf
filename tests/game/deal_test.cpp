/*
 * Checks how the deck is built, shuffled and dealt. The DealTest cases work on the globals deck,
 * table and chainCount, which the fixture empties before and after a test. A random source created
 * in a test takes over the shuffle's draws, so it has to exist before NewGame runs. Scripted draws
 * make the final order predictable down to the card; seeded draws give a real mix, where the test
 * counts distinct cards instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "game_fixture.h"
#include "scripted_random.h"

namespace {

// Card k gets suit k / 9 and rank k % 9, so position 32 is (3, 5) and position 35 is (3, 8).
std::vector<Card> OrderedDeck() {
    std::vector<Card> cards;
    for (int k = 0; k < kCardCount; ++k) cards.emplace_back(k / 9, k % 9);
    return cards;
}

using DealTest = GameTest;

TEST(CardTest, DefaultCardIsSuitZeroRankZero) {
    EXPECT_EQ(Card(), Card(0, 0));
    static_assert(sizeof(Card) == 4);
}

// Faces take 0 to 35 and the backs follow directly: back n has index 35 + n, counting from 1.
TEST(CardTest, ImageIndexIsSuitTimesNinePlusRank) {
    EXPECT_EQ(CardImageIndex(Card(0, 0)), 0);
    EXPECT_EQ(CardImageIndex(Card(0, 8)), 8);
    EXPECT_EQ(CardImageIndex(Card(1, 0)), 9);
    EXPECT_EQ(CardImageIndex(Card(3, 8)), 35);
    EXPECT_EQ(BackImageIndex(1), 36);
    EXPECT_EQ(BackImageIndex(6), 41);
    EXPECT_EQ(BackImageIndex(7), 42);
}

// Exchanges of a position with itself leave the deck in building order, so
// the deal shows what that order is.
TEST_F(DealTest, UnshuffledDeckIsBuiltSuitBySuitAndDealtFromTheTop) {
    ScriptedRandom random;
    random.SetFallback(0);
    NewGame(window);

    const std::vector<Card> ordered = OrderedDeck();
    // Stops the test on a wrong size, since a deck of more than 36 cards would index past the end
    // of ordered below.
    ASSERT_EQ(deck.size(), 33u);
    for (std::size_t k = 0; k < deck.size(); ++k) {
        EXPECT_EQ(deck[k], ordered[k]) << "deck position " << k;
        EXPECT_EQ(CardImageIndex(deck[k]), static_cast<int>(k));
    }
    EXPECT_EQ(table, (std::vector<Card>{{3, 8}, {3, 7}, {3, 6}}));
    // 1000 exchanges with two draws each; the draws are made even when both positions turn out
    // equal.
    EXPECT_EQ(random.draws(), 2000);
}

TEST_F(DealTest, RowHoldsTheLastThreeCardsOfTheShuffledDeckVeryLastLeftmost) {
    // One real exchange (positions 0 and 35), then 999 that change nothing.
    ScriptedRandom random{0, 35};
    random.SetFallback(0);
    NewGame(window);

    // The exchange puts (0, 0) last and (3, 8) first. Dealing from the back then gives positions
    // 35, 34 and 33, which leaves position 32, (3, 5), as the new back.
    EXPECT_EQ(table, (std::vector<Card>{{0, 0}, {3, 7}, {3, 6}}));
    EXPECT_EQ(deck.front(), Card(3, 8));
    EXPECT_EQ(deck.back(), Card(3, 5));
}

TEST_F(DealTest, NewGameReportsToTheWindowInOrder) {
    ScriptedRandom random;
    random.SetFallback(7);
    // A call recorded beforehand must survive in front, which shows that the new game's calls are
    // appended to it.
    window.calls.emplace_back("before");
    NewGame(window);

    std::vector<std::string> expected{"before"};
    for (const auto& call : NewGameTrace()) expected.push_back(call);
    EXPECT_EQ(window.calls, expected);
    EXPECT_EQ(chainCount, 0);
}

TEST_F(DealTest, EveryDealHoldsEachCardOnceWhateverCameBefore) {
    SeededRandom random(12345);
    // A won row, then a half-played game: each deal starts afresh.
    table = {{0, 0}, {1, 1}};
    chainCount = 34;
    for (int round = 0; round < 3; ++round) {
        NewGame(window);
        ASSERT_EQ(deck.size(), 33u);
        ASSERT_EQ(table.size(), 3u);
        ASSERT_EQ(chainCount, 0);
        // The set drops duplicates, so 36 distinct pairs among 33 + 3 cards mean that no card is
        // held twice.
        std::set<std::pair<int, int>> seen;
        for (const Card& card : deck) seen.emplace(card.suit, card.rank);
        for (const Card& card : table) seen.emplace(card.suit, card.rank);
        EXPECT_EQ(seen.size(), 36u);
        // Leaves 32 cards in the deck, a changed row and a count of 1 for the next round's deal to
        // replace.
        DrawFromDeck(window);
        ++chainCount;
        table.erase(table.begin());
    }
}

TEST(ShuffleTest, DrawsTwoValuesPerExchangeAndSwapsTheDrawnPositions) {
    struct Case {
        std::vector<Card> cards;
        int exchanges;
        std::vector<std::int32_t> draws;
        std::vector<Card> expected;
    };
    const Card a(0, 0), b(1, 1), c(2, 2);
    const std::vector<Case> cases = {
        {{}, 1000, {}, {}},                       // empty: no draw at all
        {{a}, 3, {5, 9, 0, 0, 1, 2}, {a}},        // one card: still two draws each
        {{a, b, c}, 1, {1, 2}, {a, c, b}},        // i then j
        {{a, b, c}, 1, {5, 3}, {c, b, a}},        // positions are the values mod 3
        {{a, b, c}, 2, {0, 0, 7, 6}, {b, a, c}},  // i == j changes nothing
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        // A copy, because Shuffle reorders the vector in place and the cases are const.
        Case test = cases[n];
        ScriptedRandom random;
        for (std::int32_t value : test.draws) random.Push(value);
        Shuffle(test.cards, test.exchanges);
        EXPECT_EQ(test.cards, test.expected) << "case " << n;
        // Catches draws left unused. A draw too many fails by itself, as no fallback is set here.
        EXPECT_EQ(random.draws(), static_cast<int>(test.draws.size())) << "case " << n;
    }
}

}  // namespace
