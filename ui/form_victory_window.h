#pragma once

#include "fireworks/victory_window.h"

class TForm;
class TLabel;
class TTimer;

// The main window as the victory sequence sees it: its label, its three
// timers, its colour and its canvas drawn on at once.
class FormVictoryWindow : public VictoryWindow {
public:
    FormVictoryWindow(TForm& form, TLabel& winLabel, TTimer& fadeTimer, TTimer& shellTimer,
                      TTimer& salutTimer);

    void SetWinLabelVisible(bool visible) override;
    void SetColor(TColor color) override;
    void SetTimerEnabled(VictoryTimer timer, bool enabled) override;
    void SetTimerInterval(VictoryTimer timer, int milliseconds) override;
    void SetFillColor(TColor color) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void EndFrame() override;
    int OuterWidth() const override;
    int OuterHeight() const override;
    bool PrefersReducedMotion() const override;

private:
    TTimer& TimerOf(VictoryTimer timer);

    TForm& form_;
    TLabel& winLabel_;
    TTimer& fadeTimer_;
    TTimer& shellTimer_;
    TTimer& salutTimer_;
};
