#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/game_window.h"

// Logs every call the rules make of the window, in order, as readable lines:
// "DisableSalutTimer", "SetColor 008000", "Status 3  Новая игра." ...
class RecordingGameWindow : public GameWindow {
public:
    std::vector<std::string> calls;
    // Runs inside ShowMessageBox, as if the player acted while the box is open.
    std::function<void()> onMessageBox;

    void DisableSalutTimer() override { calls.emplace_back("DisableSalutTimer"); }
    void DisableShellTimer() override { calls.emplace_back("DisableShellTimer"); }
    void SetColor(TColor color) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
        calls.emplace_back(std::string("SetColor ") + hex);
    }
    void RepaintNow() override { calls.emplace_back("Repaint"); }
    void SetStatusText(int panel, const std::string& text) override {
        calls.emplace_back("Status " + std::to_string(panel) + " " + text);
    }
    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        calls.emplace_back("MessageBox [" + caption + "] " + text);
        if (onMessageBox) onMessageBox();
    }
    void StartVictory() override { calls.emplace_back("StartVictory"); }
};
