#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/card.h"

// What a screen reader is told after a player's action on the table, in
// Russian, politely: what the action did that the focus does not show.

// The part of a game that an action changes.
struct TableState {
    std::vector<Card> row;
    std::size_t deckCards = 0;
    std::int32_t chains = 0;
};

inline constexpr char kNoMoveAnnouncement[] = "Ход невозможен.";
inline constexpr char kVictoryAnnouncement[] = "Победа! Пасьянс сошёлся.";

// "Снята восьмёрка пик. В ряду 19 карт."
std::string RemovalAnnouncement(Card removed, std::size_t rowCards);
// "Сдана дама пик. В колоде 15 карт.", or "... Колода пуста." for the last.
std::string DealAnnouncement(Card dealt, std::size_t deckCards);

// A new game was dealt during the action: the deck grew.
bool IsNewDeal(const TableState& before, const TableState& after);

// What to say after an action took the game from `before` to `after`:
// a removal, a deal or a win; "Ход невозможен." when an action on an item
// (`onItem`: a key, or a left release on a card or the pile) changed
// nothing; nothing after a new deal, whose box speaks for itself, or after
// an action elsewhere that changed nothing.
std::string Announcement(const TableState& before, const TableState& after, bool onItem);
