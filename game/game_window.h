#pragma once

#include <string>

#include "game/card.h"
#include "game/color.h"

// What the rules ask of the window. The rules reach the window only through
// this interface; all calls are synchronous, on the user-interface thread.
class GameWindow {
public:
    // Stopping the fireworks disables the salute timer, then the shell timer.
    virtual void DisableSalutTimer() = 0;
    virtual void DisableShellTimer() = 0;
    // The window colour is the colour of the table behind the cards.
    virtual void SetColor(TColor color) = 0;
    // Erases the client area and paints the row and the deck before returning.
    virtual void RepaintNow() = 0;
    // Panels 0..3 of the status bar.
    virtual void SetStatusText(int panel, const std::string& text) = 0;
    // A modal box with one OK button and no icon; returns once it is closed.
    virtual void ShowMessageBox(const std::string& text, const std::string& caption) = 0;
    // A game was won: the victory sequence starts and this returns at once.
    virtual void StartVictory() = 0;

    // What a move did, told right after the change, for a window that says
    // it to the player: the card that left the row, the card turned from the
    // deck onto the row's end, a new game on the table.
    virtual void CardRemoved(Card) {}
    virtual void CardDealt(Card) {}
    virtual void NewGameDealt() {}

protected:
    ~GameWindow() = default;
};
