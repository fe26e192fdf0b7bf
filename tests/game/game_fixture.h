#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "recording_game_window.h"

// Starts every test from the empty state of a fresh run.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }

    static void ResetGame() {
        deck.clear();
        table.clear();
        chainCount = 0;
    }

    RecordingGameWindow window;
};

// Every new game reports the same window operations in the same order.
inline std::vector<std::string> NewGameTrace() {
    return {"DisableSalutTimer",
            "DisableShellTimer",
            "SetColor 008000",
            "Repaint",
            "Repaint",
            "Repaint",
            "Status 0  Карт в колоде: 33",
            "Status 1  Карт на столе: 3",
            "Status 2  Удачных цепочек: 0",
            "Status 3  Новая игра.",
            "Repaint"};
}
