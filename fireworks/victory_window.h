#pragma once

#include "game/color.h"

// The main window's three timers that drive the victory sequence.
enum class VictoryTimer { Fade_Timer, ShellTimer, SalutTimer };

// What the victory sequence asks of the main window. The sequence reaches the
// window only through this interface; all calls are synchronous, on the
// user-interface thread.
class VictoryWindow {
public:
    // Shows or hides the label Win_lbl.
    virtual void SetWinLabelVisible(bool visible) = 0;
    // The window colour; the window repaints the table over it.
    virtual void SetColor(TColor color) = 0;
    // Either change starts a full new interval; setting the value a timer
    // already has changes nothing.
    virtual void SetTimerEnabled(VictoryTimer timer, bool enabled) = 0;
    virtual void SetTimerInterval(VictoryTimer timer, int milliseconds) = 0;

    // Drawing on the client area at once, outside the window's painting.
    // Rectangles run from (left, top) up to, not including, (right, bottom).
    virtual void SetFillColor(TColor color) = 0;
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // The ellipse inscribed in the rectangle, filled with the fill colour and
    // outlined with a solid black pen one pixel wide.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // The frame drawn since the last one is complete: show it now.
    virtual void EndFrame() = 0;

    // The window's outer size, frame and title bar included, in pixels.
    virtual int OuterWidth() const = 0;
    virtual int OuterHeight() const = 0;

    // Whether the player has asked for less motion: the fireworks then
    // stand still. Windows that do not know keep them moving.
    virtual bool PrefersReducedMotion() const { return false; }

protected:
    ~VictoryWindow() = default;
};
