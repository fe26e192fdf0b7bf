/*
 * Finds the Russian sentence for a screen reader by comparing the table before an action with the
 * table after it. Announcement sorts the pair by row, deck count and chain count, and leaves the
 * wording of removals and deals to two functions of their own. An empty string means that there is
 * nothing to say.
 */
#include "ui/announcements.h"

#include "ui/card_names.h"

namespace {

// The participle agrees with the card's noun: "Снят король", "Снята дама".
std::string Agreeing(const char* masculine, Card card) {
    return std::string(masculine) + (HasFeminineName(card) ? "а" : "");
}

bool SameGame(const TableState& a, const TableState& b) {
    return a.row == b.row && a.deckCards == b.deckCards && a.chains == b.chains;
}

// The card that left the row, which is one card shorter.
Card RemovedCard(const std::vector<Card>& before, const std::vector<Card>& after) {
    // Stops at the first difference: A B C against A C stops at 1 and gives B. If the last card
    // left, i ends at after.size(), which is still a valid index into the longer before.
    std::size_t i = 0;
    while (i < after.size() && before[i] == after[i]) ++i;
    return before[i];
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

bool IsNewDeal(const TableState& before, const TableState& after) {
    return after.deckCards > before.deckCards;
}

std::string Announcement(const TableState& before, const TableState& after, bool onItem) {
    if (SameGame(before, after)) return onItem ? kNoMoveAnnouncement : "";
    if (IsNewDeal(before, after)) return "";
    // The chain count and the row length must both fit, so a change of only one of them is not
    // announced as a removal.
    const bool removal =
        after.chains == before.chains + 1 && after.row.size() + 1 == before.row.size();
    if (removal) {
        // A removal that leaves two cards and an empty deck wins, and the victory text replaces
        // the removal's.
        if (after.deckCards == 0 && after.row.size() == 2) return kVictoryAnnouncement;
        return RemovalAnnouncement(RemovedCard(before.row, after.row), after.row.size());
    }
    const bool deal =
        after.deckCards + 1 == before.deckCards && after.row.size() == before.row.size() + 1;
    // A dealt card joins the row at its end, so the last card is the one to name.
    if (deal) return DealAnnouncement(after.row.back(), after.deckCards);
    return "";
}
