#pragma once

#include <functional>

// Whether a form's client area is in a paint, and whether it owes one, the
// same on every backend. A paint fills the picture with the form colour and
// runs OnPaint into it; drawing with the canvas at any other time is
// immediate drawing, which the backend shows without OnPaint. The backend
// keeps the picture and decides how and when it reaches the screen.
class PaintCycle {
public:
    bool Painting() const { return drawing_ == Drawing::PaintCycle; }

    // The picture is out of date (asked for, a new colour, size or picture)
    // until the next paint, which the backend runs at its next chance. A new
    // client area owes its first. Where the window system keeps what is to
    // be painted (Windows' update region), the backend needs none of this.
    bool PaintOwed() const { return paintOwed_; }
    void OwePaint() { paintOwed_ = true; }

    // Runs one paint: `fill`, then `onPaint` as an event handler; what was
    // owed is paid, and what OnPaint asks for is owed again. A paint asked
    // for from inside OnPaint runs nothing and shows the picture as it
    // stands; false then. The paint ends however OnPaint ends.
    bool Paint(const std::function<void()>& fill, const std::function<void()>& onPaint);

    // True while immediate drawing would be for nobody: the window is
    // minimised (a page out of view). The canvas then draws nothing, and the
    // paint on the restore shows the state of then. A paint under way still
    // draws whole.
    bool Dormant(bool minimised) const { return minimised && !Painting(); }

private:
    enum class Drawing { Idle, PaintCycle };

    Drawing drawing_ = Drawing::Idle;
    bool paintOwed_ = true;
};
