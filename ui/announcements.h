#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/card.h"
#include "ui/table_items.h"

// What a screen reader is told after a player's action on the table, in
// Russian, politely: what the action did that the focus does not show.

// One thing a move did, as the rules report it.
struct TableEvent {
    enum class Kind { CardRemoved, CardDealt, NewGameDealt };
    Kind kind;
    // The card removed or dealt.
    Card card{};
};

inline constexpr char kNoMoveAnnouncement[] = "Ход невозможен.";
inline constexpr char kVictoryAnnouncement[] = "Победа! Пасьянс сошёлся.";

// "Снята восьмёрка пик. В ряду 19 карт."
std::string RemovalAnnouncement(Card removed, std::size_t rowCards);
// "Сдана дама пик. В колоде 15 карт.", or "... Колода пуста." for the last.
std::string DealAnnouncement(Card dealt, std::size_t deckCards);

// A new game was dealt during the action.
bool IsNewDeal(const std::vector<TableEvent>& events);

// What to say after an action did `events` and left the table as `after`:
// the last removal, deal or a win; "Ход невозможен." when an action on an
// item (`onItem`: a key, or a left release on a card or the pile) did
// nothing; nothing after a new deal, whose box speaks for itself, or after
// an action elsewhere that did nothing.
std::string Announcement(const std::vector<TableEvent>& events, const TableItems& after,
                         bool onItem);
