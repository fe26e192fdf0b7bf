/*
 * Takes the place of a real window in tests: each command becomes one line of text, and nothing is
 * drawn or timed. Because timers are only logged, a test has to call the timer handlers itself.
 * Size and motion queries answer from public fields that a test can set beforehand, and they leave
 * no line in the log.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "fireworks/victory_window.h"

// Logs every call the victory sequence makes of the window, in order, as
// readable lines: "Win_lbl shown", "Color 007F00", "Enable ShellTimer",
// "Interval ShellTimer 1", "Fill 003000", "FillRect 0 0 720 500",
// "Ellipse 200 300 207 307", "EndFrame".
class RecordingVictoryWindow : public VictoryWindow {
public:
    std::vector<std::string> calls;
    int outerWidth = 720;
    int outerHeight = 500;
    bool reducedMotion = false;

    void SetWinLabelVisible(bool visible) override {
        calls.emplace_back(visible ? "Win_lbl shown" : "Win_lbl hidden");
    }
    void SetColor(TColor color) override { calls.push_back("Color " + Hex(color)); }
    void SetTimerEnabled(VictoryTimer timer, bool enabled) override {
        calls.push_back((enabled ? "Enable " : "Disable ") + Name(timer));
    }
    void SetTimerInterval(VictoryTimer timer, int milliseconds) override {
        calls.push_back("Interval " + Name(timer) + " " + std::to_string(milliseconds));
    }
    void SetFillColor(TColor color) override { calls.push_back("Fill " + Hex(color)); }
    void FillRect(int left, int top, int right, int bottom) override {
        calls.push_back("FillRect " + Rect(left, top, right, bottom));
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        calls.push_back("Ellipse " + Rect(left, top, right, bottom));
    }
    void EndFrame() override { calls.emplace_back("EndFrame"); }
    int OuterWidth() const override { return outerWidth; }
    int OuterHeight() const override { return outerHeight; }
    bool PrefersReducedMotion() const override { return reducedMotion; }

    // Returns the calls logged so far and starts a new log.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping with an empty vector hands the lines over without copying and leaves `calls`
        // empty, so the next Take holds only later calls.
        taken.swap(calls);
        return taken;
    }

private:
    static std::string Hex(TColor color) {
        char hex[16];
        // Zero padding keeps colours at six digits or more, so 0x7F00 reads "007F00". A 32-bit
        // value needs at most eight digits, which fits the buffer.
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
        return hex;
    }
    static std::string Name(VictoryTimer timer) {
        switch (timer) {
            case VictoryTimer::Fade_Timer:
                return "Fade_Timer";
            case VictoryTimer::ShellTimer:
                return "ShellTimer";
            case VictoryTimer::SalutTimer:
                return "SalutTimer";
        }
        // Reached only by a value with no case above. Leaving out a default label lets compilers
        // warn when an enumerator has no case.
        return "?";
    }
    static std::string Rect(int left, int top, int right, int bottom) {
        return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) +
               " " + std::to_string(bottom);
    }
};
