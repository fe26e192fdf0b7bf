#pragma once

#include <functional>

// Whether a form's client area is in a paint, the same on every backend.
// A paint fills the picture with the form colour and runs OnPaint into it;
// drawing with the canvas at any other time is immediate drawing, which
// the backend shows without OnPaint. The backend keeps the picture, when a
// paint is owed and how the picture reaches the screen.
class PaintCycle {
public:
    bool Painting() const { return drawing_ == Drawing::PaintCycle; }

    // Runs one paint: `fill`, then `onPaint` as an event handler. A paint
    // asked for from inside OnPaint runs nothing and shows the picture as it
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
};
