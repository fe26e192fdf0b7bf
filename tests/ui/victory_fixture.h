#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "fireworks/victory_sequence.h"
#include "game/card.h"
#include "game/game_state.h"
#include "main_window_fixture.h"
#include "screen_grab.h"
#include "ui/table_geometry.h"

// The real main window, with the victory sequence driven by calling its
// timer handlers.
class VictoryTest : public MainWindowTest {
protected:
    // The timers keep running, but their ticks do nothing: only the test's
    // own calls of the handlers move the sequence on.
    static void StopTheClock() {
        for (TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
            timer->OnTimer = nullptr;
        }
    }

    // Wins the game with a left click on the middle card of a row of three
    // whose outer cards share a suit, the deck empty.
    static void WinByClick() {
        deck.clear();
        table = {Card(0, 0), Card(1, 5), Card(0, 3)};
        chainCount = 33;
        const TRect middle = CardRect(1);
        Form1->HandleClick(TMouseButton::mbLeft, middle.Left + 20, middle.Top + 20);
    }

    // Runs the fade's remaining ticks; the last one starts the fireworks.
    static void FinishTheFade() {
        for (int tick = 0; tick < 200 && Form1->Fade_Timer.Enabled(); ++tick) {
            Form1->Fade_TimerTimer();
        }
    }

    // The client area above the status bar, where the table and the
    // fireworks show.
    static QImage Sky(const QImage& clientArea) {
        return clientArea.copy(0, 0, kClientWidth, kClientHeight - TStatusBar::kHeight);
    }

    static int CountPixels(const QImage& image, TColor color) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += PixelColor(image, x, y) == color;
        }
        return count;
    }
};

// The night sky of the fireworks frames.
inline constexpr TColor kNightSky = 0x003000;
// The window colour at the end of the fade.
inline constexpr TColor kFadedTable = 0x001000;
