#pragma once

#include <cstdint>
#include <vector>

#include "game/card.h"

// The one game of the run. The last card of `deck` is its top; `table` is
// the row, index 0 leftmost. deck + table + chainCount always make 36.
extern std::vector<Card> deck;
extern std::vector<Card> table;
extern std::int32_t chainCount;
