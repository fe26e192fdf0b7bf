/*
 * Checks the game's global cards for the reliability tests and returns the first fault as text.
 */
#pragma once

#include <array>
#include <string>

#include "game/card.h"
#include "game/game_state.h"

// Empty while `deck`, `table` and the removed count `chainCount` hold each of
// the 36 cards exactly once; otherwise what is wrong.
inline std::string CardsFault() {
    // Two cards are left when a game is won, so 36 - 2 = 34 removals are the most.
    constexpr int kMostRemovals = kCardCount - 2;
    if (chainCount < 0 || chainCount > kMostRemovals) {
        return "chainCount is " + std::to_string(chainCount);
    }
    std::array<int, kCardCount> seen{};
    for (const auto* cards : {&deck, &table}) {
        for (const Card& card : *cards) {
            std::string name = "(";
            name += std::to_string(card.suit);
            name += ",";
            name += std::to_string(card.rank);
            name += ")";
            if (card.suit < 0 || card.suit >= kSuitCount || card.rank < 0 ||
                card.rank >= kRankCount) {
                return "no such card " + name;
            }
            // The suit and rank were checked above, because the image index made from them is used
            // as a position in the array.
            if (++seen[static_cast<std::size_t>(CardImageIndex(card))] > 1) {
                return "card " + name + " is there twice";
            }
        }
    }
    // With no card twice, a right total means the cards not found are as many as the removed ones:
    // 33 + 3 + 0 at a start, 0 + 2 + 34 at a win.
    const auto total = deck.size() + table.size() + static_cast<std::size_t>(chainCount);
    if (total != kCardCount) {
        return std::to_string(deck.size()) + " in the deck, " + std::to_string(table.size()) +
               " on the table and " + std::to_string(chainCount) + " removed";
    }
    return {};
}
