/*
 * Runs one paint at a time, fill before handler, and refuses a nested one.
 */
#include "platform/paint_cycle.h"

#include "platform/handler_guard.h"

bool PaintCycle::Paint(const std::function<void()>& fill, const std::function<void()>& onPaint) {
    if (Painting()) return false;
    paintOwed_ = false;
    drawing_ = Drawing::PaintCycle;
    // Returns the state to Idle even when fill or the handler throws.
    struct LeaveCycle {
        Drawing& state;
        ~LeaveCycle() { state = Drawing::Idle; }
    } leave{drawing_};
    fill();
    if (onPaint) RunHandler(onPaint);
    return true;
}
