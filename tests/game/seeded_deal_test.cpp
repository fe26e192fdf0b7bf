#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "game/random.h"
#include "game/rules.h"
#include "game_fixture.h"

namespace {

// "6H" for the six of hearts: rank, then suit.
std::string Cards(const std::vector<Card>& cards) {
    static constexpr char kRanks[] = "AKQJT9876";
    static constexpr char kSuits[] = "CSDH";
    std::string text;
    for (const Card card : cards) {
        if (!text.empty()) text += ' ';
        text += kRanks[card.rank];
        text += kSuits[card.suit];
    }
    return text;
}

// The deck from its top, in the order the draws bring its cards.
std::string DeckFromTop() {
    return Cards(std::vector<Card>(deck.rbegin(), deck.rend()));
}

// One move of a player who takes the leftmost card that removes its left
// neighbour, and draws when there is none.
void PlayLeftmostMove(GameWindow& window) {
    for (std::size_t index = 1; index + 1 < table.size(); ++index) {
        const std::size_t before = table.size();
        TryRemove(window, static_cast<int>(index));
        if (table.size() < before) return;
    }
    DrawFromDeck(window);
}

struct SeededDeal {
    std::uint32_t seed;
    const char* row;
    const char* deckFromTop;
    // The row after each of the first moves.
    std::vector<const char*> rowsAfterMoves;
};

// Known answers of the built-in generator: a change to it, to the shuffle
// or to the rules of a move shows here as another deal or another row.
const SeededDeal kSeededDeals[] = {
    {1,
     "KD JS KC",
     "9S QC 7C 6C QD 7D TS 8C KH 9C 7H JC 8H AS 8D 9D 6D TC 8S TH 6H 6S TD JH AH AC QS 9H QH KS 7S "
     "JD AD",
     {"JS KC", "JS KC 9S", "KC 9S", "KC 9S QC", "9S QC", "9S QC 7C", "9S QC 7C 6C", "9S 7C 6C"}},
    {1734000000,
     "JS TC QD",
     "AC KH 8S KC AH 8C AD 7S QC TD 7C QS 7H KS 6D 9D AS JC KD 8H 6H TH 8D 6S 7D JH 9S QH TS 9H JD "
     "6C 9C",
     {"JS TC QD AC", "JS QD AC", "JS QD AC KH", "JS QD AC KH 8S", "JS QD AC KH 8S KC",
      "JS QD AC 8S KC", "JS QD 8S KC", "QD 8S KC"}},
    {4294967295u,
     "8C KH KD",
     "9H TS 9S 7S 6D QD QS AS 6H 7H 6C 6S 7C JD AC JH 8H TD KS KC JS 8S QC AH 7D AD 9C QH 9D TH JC "
     "8D TC",
     {"8C KH KD 9H", "8C KD 9H", "8C KD 9H TS", "8C KD 9H TS 9S", "8C KD TS 9S", "8C KD TS 9S 7S",
      "8C KD 9S 7S", "8C KD 9S 7S 6D"}},
};

using SeededDealTest = GameTest;

TEST_F(SeededDealTest, ASeedDealsItsKnownOrderAndTheFirstMovesGiveTheirKnownRows) {
    SetRandomSource(nullptr);
    for (const SeededDeal& expected : kSeededDeals) {
        SCOPED_TRACE(expected.seed);
        SeedRandom(expected.seed);
        NewGame(window);
        EXPECT_EQ(Cards(table), expected.row);
        EXPECT_EQ(DeckFromTop(), expected.deckFromTop);
        std::vector<std::string> rows;
        for (std::size_t move = 0; move < expected.rowsAfterMoves.size(); ++move) {
            PlayLeftmostMove(window);
            rows.push_back(Cards(table));
        }
        EXPECT_EQ(rows, std::vector<std::string>(expected.rowsAfterMoves.begin(),
                                                 expected.rowsAfterMoves.end()));
        EXPECT_EQ(chainCount + table.size() + deck.size(), 36u);
    }
}

}  // namespace
