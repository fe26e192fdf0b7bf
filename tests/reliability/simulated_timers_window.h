#pragma once

#include <array>
#include <cstdint>

#include "fireworks/victory_window.h"

// A victory window whose three timers run on a simulated clock: the test
// fires them in time order without waiting. Drawing is only counted.
class SimulatedTimersWindow final : public VictoryWindow {
public:
    struct Timer {
        bool enabled = false;
        int interval = 0;
        std::int64_t due = 0;
    };

    SimulatedTimersWindow() {
        timers_[Index(VictoryTimer::Fade_Timer)].interval = 30;
        timers_[Index(VictoryTimer::SalutTimer)].interval = 30;
        timers_[Index(VictoryTimer::ShellTimer)].interval = 100;
    }

    // Advances the clock to the next due timer and returns it; false when
    // none is enabled. The caller runs the timer's handler.
    bool NextTick(VictoryTimer& fired) {
        Timer* next = nullptr;
        for (std::size_t k = 0; k < timers_.size(); ++k) {
            Timer& timer = timers_[k];
            if (timer.enabled && (next == nullptr || timer.due < next->due)) {
                next = &timer;
                fired = static_cast<VictoryTimer>(k);
            }
        }
        if (next == nullptr) return false;
        now_ = next->due;
        // A periodic timer is due again one interval later unless its handler
        // restarts it.
        next->due = now_ + next->interval;
        return true;
    }

    std::int64_t now() const { return now_; }
    long long ellipses() const { return ellipses_; }
    long long frames() const { return frames_; }

    void SetWinLabelVisible(bool) override {}
    void SetColor(TColor) override {}
    void SetTimerEnabled(VictoryTimer which, bool enabled) override {
        Timer& timer = timers_[Index(which)];
        if (timer.enabled == enabled) return;
        timer.enabled = enabled;
        timer.due = now_ + timer.interval;
    }
    void SetTimerInterval(VictoryTimer which, int milliseconds) override {
        Timer& timer = timers_[Index(which)];
        if (timer.interval == milliseconds) return;
        timer.interval = milliseconds;
        timer.due = now_ + milliseconds;
    }
    void SetFillColor(TColor) override {}
    void FillRect(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override { ++ellipses_; }
    void EndFrame() override { ++frames_; }
    int OuterWidth() const override { return 704; }
    int OuterHeight() const override { return 463; }

private:
    static std::size_t Index(VictoryTimer timer) { return static_cast<std::size_t>(timer); }

    std::array<Timer, 3> timers_{};
    std::int64_t now_ = 0;
    long long ellipses_ = 0;
    long long frames_ = 0;
};
