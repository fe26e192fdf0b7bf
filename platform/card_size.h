#pragma once

// The size of a card in logical pixels: the table's layout, the card art
// and the cells of every card sheet start from it.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
