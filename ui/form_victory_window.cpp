/*
 * Carries the victory sequence's calls over to the form, its label and three timers. The class
 * holds references only, so those objects must outlive it. Drawing goes straight to the form's
 * canvas: a fill colour is set first, shapes follow, and EndFrame then flushes them to the screen.
 */
#include "ui/form_victory_window.h"

#include <string>

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/timer.h"

FormVictoryWindow::FormVictoryWindow(TForm& form, TLabel& winLabel, TTimer& fadeTimer,
                                     TTimer& shellTimer, TTimer& salutTimer)
    : form_(form),
      winLabel_(winLabel),
      fadeTimer_(fadeTimer),
      shellTimer_(shellTimer),
      salutTimer_(salutTimer) {}

void FormVictoryWindow::SetWinLabelVisible(bool visible) {
    winLabel_.SetVisible(visible);
}

void FormVictoryWindow::SetColor(TColor color) {
    form_.SetColor(color);
}

void FormVictoryWindow::SetTimerEnabled(VictoryTimer timer, bool enabled) {
    TimerOf(timer).SetEnabled(enabled);
}

void FormVictoryWindow::SetTimerInterval(VictoryTimer timer, int milliseconds) {
    TimerOf(timer).SetInterval(milliseconds);
}

// Turns the sequence's timer name into the timer itself, so both setters share one mapping. A
// value that matches none of the three cases leaves the switch and throws, since there is no timer
// to return a reference to.
TTimer& FormVictoryWindow::TimerOf(VictoryTimer timer) {
    switch (timer) {
        case VictoryTimer::Fade_Timer:
            return fadeTimer_;
        case VictoryTimer::ShellTimer:
            return shellTimer_;
        case VictoryTimer::SalutTimer:
            return salutTimer_;
    }
    throw Exception("Unknown victory timer " + std::to_string(static_cast<int>(timer)) + ".");
}

void FormVictoryWindow::SetFillColor(TColor color) {
    // The colour is kept by the form's canvas, not here, so it stays in force until the brush is
    // set again.
    form_.Canvas().SetBrushColor(color);
}

void FormVictoryWindow::FillRect(int left, int top, int right, int bottom) {
    form_.Canvas().FillRect(TRect{left, top, right, bottom});
}

void FormVictoryWindow::Ellipse(int left, int top, int right, int bottom) {
    form_.Canvas().Ellipse(left, top, right, bottom);
}

// The frame goes to the screen now, without a paint cycle; the status bar
// and the label are composed over it.
void FormVictoryWindow::EndFrame() {
    form_.FlushCanvas();
}

int FormVictoryWindow::OuterWidth() const {
    return form_.Width();
}

int FormVictoryWindow::OuterHeight() const {
    return form_.Height();
}

bool FormVictoryWindow::PrefersReducedMotion() const {
    // The leading :: picks the free function; without it the name would find this member, which
    // would call itself without end.
    return ::PrefersReducedMotion();
}
