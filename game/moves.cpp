#include <cstddef>
#include <string>

#include "game/game_state.h"
#include "game/game_window.h"
#include "game/rules.h"
#include "game/texts.h"

namespace {

constexpr std::size_t kWinningRowSize = 2;
// Rows this long or longer get the plain lost-game text.
constexpr std::size_t kLongRow = 5;

bool Match(Card a, Card b) {
    return a.rank == b.rank || a.suit == b.suit;
}

// The card at `index` is removable when its two neighbours match.
bool Removable(std::size_t index) {
    return Match(table[index - 1], table[index + 1]);
}

void WriteCounts(GameWindow& window) {
    window.SetStatusText(kDeckPanel, DeckCountText(deck.size()));
    window.SetStatusText(kTablePanel, TableCountText(table.size()));
}

}  // namespace

bool IsVictory() {
    return deck.empty() && table.size() == kWinningRowSize;
}

bool NoMovesLeft() {
    if (!deck.empty()) return false;
    // A won row of two has no middle card; it does not count as lost, so a
    // stray right click never puts a lost-game box over the victory.
    if (table.size() < 3) return false;
    for (std::size_t i = 1; i + 1 < table.size(); ++i)
        if (Removable(i)) return false;
    return true;
}

void DrawFromDeck(GameWindow& window) {
    if (deck.empty()) return;
    table.push_back(deck.back());
    deck.pop_back();
    window.CardDealt(table.back());
    window.RepaintNow();
    WriteCounts(window);
    if (NoMovesLeft()) EndLostGame(window);
    window.SetStatusText(kStatePanel, std::string(kMovePossibleText));
}

void TryRemove(GameWindow& window, int index) {
    if (index <= 0 || static_cast<std::size_t>(index) + 1 >= table.size()) return;
    const auto i = static_cast<std::size_t>(index);
    if (!Removable(i)) {
        FinishMove(window);
        return;
    }
    const Card removed = table[i - 1];
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(i - 1));
    ++chainCount;
    window.CardRemoved(removed);
    window.RepaintNow();
    WriteCounts(window);
    window.SetStatusText(kChainPanel, ChainCountText(chainCount));
    if (IsVictory()) {
        window.SetStatusText(kStatePanel, std::string(kVictoryText));
        window.StartVictory();
        return;
    }
    FinishMove(window);
}

void FinishMove(GameWindow& window) {
    window.SetStatusText(kStatePanel, std::string(kMovePossibleText));
    if (NoMovesLeft()) EndLostGame(window);
}

void EndLostGame(GameWindow& window) {
    window.SetStatusText(kStatePanel, std::string(kNoMovesText));
    const std::string_view text = table.size() >= kLongRow ? kLostLongRowText : kLostShortRowText;
    window.ShowMessageBox(std::string(text), std::string(kLostCaption));
    NewGame(window);
}
