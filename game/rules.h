#pragma once

#include <vector>

#include "game/card.h"

class GameWindow;

// Exchanges pairs of cards at random positions, two draws per exchange.
void Shuffle(std::vector<Card>& cards, int exchanges);

// Throws the current game away and deals three cards of a fresh deck.
void NewGame(GameWindow& window);

bool IsVictory();
// True when the deck is empty and no card of the row is removable.
bool NoMovesLeft();

// The player's three actions.
void DrawFromDeck(GameWindow& window);
void TryRemove(GameWindow& window, int index);
void FinishMove(GameWindow& window);

void EndLostGame(GameWindow& window);
