#pragma once

#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/application.h"
#include "platform/form.h"

// Handles events until `done` holds, for at most two seconds; true if it did.
inline bool ProcessEventsUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 2000);
}

// Lets every queued event (paints, flushes) run.
inline void SettleEvents() {
    for (int pass = 0; pass < 3; ++pass) QTest::qWait(1);
}

// Shows the form and waits until its window is on the screen and painted.
inline bool ShowAndWait(TForm& form) {
    form.Show();
    const bool exposed = QTest::qWaitForWindowExposed(form.Window());
    SettleEvents();
    return exposed;
}

// Mouse actions at a point of the client area, delivered through the window
// as the window system delivers them, so that the control under the point
// gets them.
inline QPoint ClientToWindow(const TForm& form, QPoint point) {
    return form.ClientArea()->mapTo(form.Window(), point);
}

inline void PressAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    QTest::mousePress(form.Window()->windowHandle(), button, {}, ClientToWindow(form, point));
}

inline void ReleaseAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    QTest::mouseRelease(form.Window()->windowHandle(), button, {}, ClientToWindow(form, point));
}

inline void ClickAt(const TForm& form, Qt::MouseButton button, QPoint point) {
    PressAt(form, button, point);
    ReleaseAt(form, button, point);
}
