/*
 * Turns cards and counts of cards into Russian words, using two name tables and the last digits of
 * the number.
 */
#include "ui/card_names.h"

#include <array>
#include <string_view>

namespace {

// Indexed by Card::rank: ace, king, queen, jack, ten ... six.
constexpr std::array<std::string_view, kRankCount> kRankNames = {
    "туз", "король", "дама", "валет", "десятка", "девятка", "восьмёрка", "семёрка", "шестёрка"};
constexpr int kQueen = 2;
constexpr int kTen = 4;

// Indexed by Card::suit, in the genitive plural: clubs, spades, diamonds, hearts.
constexpr std::array<std::string_view, kSuitCount> kSuitNames = {"треф", "пик", "бубён", "червей"};

}  // namespace

std::string CardName(Card card) {
    // The indexes are not checked: rank must be within 0..8 and suit within 0..3.
    return std::string(kRankNames[static_cast<std::size_t>(card.rank)]) + " " +
           std::string(kSuitNames[static_cast<std::size_t>(card.suit)]);
}

bool HasFeminineName(Card card) {
    // The jack, rank 3, sits between the queen and the ten and is masculine, so one range would
    // not do.
    return card.rank == kQueen || card.rank >= kTen;
}

std::string CardCount(std::size_t cards) {
    const std::size_t lastTwo = cards % 100;
    const std::size_t last = cards % 10;
    std::string_view noun = "карт";
    // The last digit picks the form, except that 11 to 14 take the plural: 21 gives "карта", but
    // 111 has lastTwo 11 and gives "карт".
    if (last == 1 && lastTwo != 11) {
        noun = "карта";
    } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        noun = "карты";
    }
    return std::to_string(cards) + " " + std::string(noun);
}
