#pragma once

#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/application.h"
#include "platform/form.h"
#include "qt_native.h"

// Handles events until `done` holds; true if it did. It returns as soon as
// `done` holds: the deadline only keeps a broken test from hanging, and is
// far beyond what a loaded machine or a sanitizer build needs.
inline constexpr int kHangGuardMs = 60000;
inline bool ProcessEventsUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kHangGuardMs);
}

// Lets every queued event (paints, flushes) run.
inline void SettleEvents() {
    for (int pass = 0; pass < 3; ++pass) QTest::qWait(1);
}

// Shows the form and waits until its window is on the screen and painted.
inline bool ShowAndWait(TForm& form) {
    form.Show();
    const bool exposed = QTest::qWaitForWindowExposed(WindowOf(form));
    SettleEvents();
    return exposed;
}

// Mouse actions at a point of the client area, delivered through the window
// as the window system delivers them, so that the control under the point
// gets them.
inline QPoint ClientToWindow(const TForm& form, QPoint point) {
    return ClientAreaOf(form)->mapTo(WindowOf(form), point);
}

inline void PressAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    QTest::mousePress(WindowOf(form)->windowHandle(), button, {}, ClientToWindow(form, point));
}

inline void ReleaseAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    QTest::mouseRelease(WindowOf(form)->windowHandle(), button, {}, ClientToWindow(form, point));
}

inline void ClickAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    PressAt(form, button, point);
    ReleaseAt(form, button, point);
}
