/*
 * Resets the one game of the run and deals a fresh one. NewGame empties the shared state, stops
 * the fireworks timers, builds the 36 cards in order, lets Shuffle mix them in place and moves
 * cards from the back of the deck to the row.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "game/color.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "game/random.h"
#include "game/rules.h"
#include "game/texts.h"

namespace {

constexpr int kShuffleExchanges = 1000;
constexpr int kDealtCards = 3;

}  // namespace

void Shuffle(std::vector<Card>& cards, int exchanges) {
    const auto n = static_cast<std::int32_t>(cards.size());
    // Without this return the remainders below would divide by zero. Random() is never negative,
    // so both indexes stay within 0..n-1.
    if (n == 0) return;
    for (int k = 0; k < exchanges; ++k) {
        const std::int32_t i = Random() % n;
        const std::int32_t j = Random() % n;
        std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]);
    }
}

void NewGame(GameWindow& window) {
    chainCount = 0;
    table.clear();
    deck.clear();
    window.DisableSalutTimer();
    window.DisableShellTimer();
    window.SetColor(clGreen);

    for (int suit = 0; suit < kSuitCount; ++suit)
        for (int rank = 0; rank < kRankCount; ++rank) deck.emplace_back(suit, rank);
    Shuffle(deck, kShuffleExchanges);

    // RepaintNow runs with one, two and then three cards in the row, which leaves 33 in the deck.
    for (int dealt = 0; dealt < kDealtCards; ++dealt) {
        table.push_back(deck.back());
        deck.pop_back();
        window.RepaintNow();
    }

    window.SetStatusText(kDeckPanel, DeckCountText(deck.size()));
    window.SetStatusText(kTablePanel, TableCountText(table.size()));
    window.SetStatusText(kChainPanel, ChainCountText(chainCount));
    window.SetStatusText(kStatePanel, std::string(kNewGameText));
    window.RepaintNow();
    window.NewGameDealt();
}
