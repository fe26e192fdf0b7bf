/*
 * Turns what one action did, and the table it left, into a short Russian text for screen readers.
 * Announcement picks the case, and the functions above it word the removal or the deal.
 */
#include "ui/announcements.h"

#include <algorithm>

#include "ui/card_names.h"

namespace {

// The participle agrees with the card's noun: "Снят король", "Снята дама".
std::string Agreeing(const char* masculine, Card card) {
    return std::string(masculine) + (HasFeminineName(card) ? "а" : "");
}

}  // namespace

std::string RemovalAnnouncement(Card removed, std::size_t rowCards) {
    return Agreeing("Снят", removed) + " " + CardName(removed) + ". В ряду " + CardCount(rowCards) +
           ".";
}

std::string DealAnnouncement(Card dealt, std::size_t deckCards) {
    const std::string deck =
        deckCards > 0 ? "В колоде " + CardCount(deckCards) + "." : std::string("Колода пуста.");
    return Agreeing("Сдан", dealt) + " " + CardName(dealt) + ". " + deck;
}

bool IsNewDeal(const std::vector<TableEvent>& events) {
    return std::any_of(events.begin(), events.end(), [](const TableEvent& event) {
        return event.kind == TableEvent::Kind::NewGameDealt;
    });
}

std::string Announcement(const std::vector<TableEvent>& events, const TableItems& after,
                         bool onItem) {
    if (events.empty()) return onItem ? kNoMoveAnnouncement : "";
    if (IsNewDeal(events)) return "";
    // The last event alone is worded, while the counts come from the table after the whole action:
    // two removals that leave 17 cards name the second card and 17.
    const TableEvent& last = events.back();
    if (last.kind == TableEvent::Kind::CardDealt)
        return DealAnnouncement(last.card, after.deckCards);
    // Tested before the removal text, which would otherwise report the winning move as a row of 2
    // cards.
    if (!after.HasPile() && after.RowCards() == 2) return kVictoryAnnouncement;
    return RemovalAnnouncement(last.card, after.RowCards());
}
