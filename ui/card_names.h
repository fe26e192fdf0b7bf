#pragma once

#include <cstddef>
#include <string>

#include "game/card.h"

// Cards and counts of cards as a Russian player says them.

// Rank and suit: "туз пик", "дама бубён", "шестёрка червей".
std::string CardName(Card card);

// True for the ranks named by a feminine noun (дама, десятка ... шестёрка),
// which the words agreeing with them follow: "снята дама", "снят король".
bool HasFeminineName(Card card);

// The number with the form of "карта" that Russian gives it: "1 карта",
// "2 карты", "5 карт", "11 карт", "21 карта".
std::string CardCount(std::size_t cards);
