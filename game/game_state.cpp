/*
 * Defines the shared game state, empty until NewGame deals a game.
 */
#include "game/game_state.h"

std::vector<Card> deck;
std::vector<Card> table;
std::int32_t chainCount = 0;
