#pragma once

#include <cstdint>

// One playing card. suit: 0 clubs, 1 spades, 2 diamonds, 3 hearts;
// rank: 0 ace, 1 king, 2 queen, 3 jack, 4 ten ... 8 six.
struct Card {
    std::int16_t suit = 0;
    std::int16_t rank = 0;

    constexpr Card() = default;
    constexpr Card(int suitValue, int rankValue)
        : suit(static_cast<std::int16_t>(suitValue)), rank(static_cast<std::int16_t>(rankValue)) {}

    friend constexpr bool operator==(const Card&, const Card&) = default;
};

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 9;
inline constexpr int kCardCount = kSuitCount * kRankCount;

// Index of the card's face in the card image set: 0..35.
constexpr std::int32_t CardImageIndex(Card card) {
    return std::int32_t{card.suit} * kRankCount + std::int32_t{card.rank};
}

// Card backs 1..7 follow the faces in the image set.
inline constexpr int kBackCount = 7;
constexpr std::int32_t BackImageIndex(int back) {
    return kCardCount - 1 + back;
}
inline constexpr int kImageCount = kCardCount + kBackCount;
