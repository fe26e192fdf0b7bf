/*
 * Builds the status bar's count texts, each a fixed label followed by the number in decimal.
 */
#include "game/texts.h"

std::string DeckCountText(std::size_t cards) {
    return " Карт в колоде: " + std::to_string(cards);
}

std::string TableCountText(std::size_t cards) {
    return " Карт на столе: " + std::to_string(cards);
}

std::string ChainCountText(int chains) {
    return " Удачных цепочек: " + std::to_string(chains);
}
