/*
 * Drives a form and reads back its pixels for tests that know only the layer's own types. Keys,
 * buttons and coordinates are turned into Qt's, sent to the form's top-level window, and Qt routes
 * them on to the widget concerned. Pictures come back as PixelGrid, either from the screen or from
 * the client area's stored picture. Qt does much of this work later, from its event loop, so the
 * functions that show, minimise, restore or repaint a form let events run before they return.
 */
#include "window_test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>
#include <vector>

#include "qt_native.h"
#include "screen_grab.h"

// The window tests' view of the window system on Qt: the events run through
// QTest's waits, the mouse through QTest's events on the form's window.

namespace {

// One minute, in milliseconds. A wait ends as soon as its condition holds, so only a failing test
// takes this long.
constexpr int kHangGuardMs = 60000;

Qt::Key ToQt(TKey key) {
    switch (key) {
        case TKey::Left:
            return Qt::Key_Left;
        case TKey::Right:
            return Qt::Key_Right;
        case TKey::Up:
            return Qt::Key_Up;
        case TKey::Down:
            return Qt::Key_Down;
        case TKey::Home:
            return Qt::Key_Home;
        case TKey::End:
            return Qt::Key_End;
        case TKey::Enter:
            return Qt::Key_Return;
        case TKey::Space:
            return Qt::Key_Space;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so that a
    // compiler can warn when a new key is not handled.
    return Qt::Key_unknown;
}

Qt::MouseButton ToQt(TMouseButton button) {
    switch (button) {
        case TMouseButton::mbLeft:
            return Qt::LeftButton;
        case TMouseButton::mbRight:
            return Qt::RightButton;
        case TMouseButton::mbMiddle:
            return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

// A point of the client area in the coordinates of the top-level window,
// which gets the mouse events as the window system delivers them.
QPoint ClientToWindow(const TForm& form, int x, int y) {
    return ClientAreaOf(form)->mapTo(WindowOf(form), QPoint(x, y));
}

// The image in client pixels: the device pixel at the top left of each.
PixelGrid ClientPixels(const TForm& form, const QImage& image) {
    // A picture may hold more pixels than the client area has units. At a ratio of 1.5, client x =
    // 3 reads device column floor(4.5) = 4; at a ratio of 1 each pixel maps to itself.
    const double ratio = image.devicePixelRatio();
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(form.ClientWidth() * form.ClientHeight()));
    for (int y = 0; y < form.ClientHeight(); ++y) {
        // Row by row from the top left, the same order GrabDevicePicture uses, so that grids can
        // be compared pixel by pixel.
        for (int x = 0; x < form.ClientWidth(); ++x) {
            pixels.push_back(PixelColor(image, static_cast<int>(std::floor(x * ratio)),
                                        static_cast<int>(std::floor(y * ratio))));
        }
    }
    return PixelGrid(form.ClientWidth(), form.ClientHeight(), std::move(pixels));
}

}  // namespace

bool ProcessEventsUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kHangGuardMs);
}

void SettleEvents() {
    // One event may queue another, as a paint does with its flush, so a single pass could return
    // too early.
    for (int pass = 0; pass < 3; ++pass) QTest::qWait(1);
}

void RunSoon(std::function<void()> step) {
    // The step runs once an event loop turns, not inside this call. A test can therefore queue it
    // first and then enter a call that blocks, such as Run.
    QTimer::singleShot(0, std::move(step));
}

bool ShowAndWait(TForm& form) {
    form.Show();
    const bool exposed = QTest::qWaitForWindowExposed(WindowOf(form));
    SettleEvents();
    return exposed;
}

// Reads what has reached the window system, whereas GrabPicture reads the stored picture, which
// can be newer than the screen.
PixelGrid GrabScreen(const TForm& form) {
    return ClientPixels(form, GrabClientArea(form));
}

PixelGrid GrabPicture(const TForm& form) {
    return ClientPixels(form, PictureOf(form));
}

// Takes each device pixel without scaling, so on a scaled screen the grid is larger than the
// client area: 704 client columns at a ratio of 2 give 1408.
PixelGrid GrabDevicePicture(const TForm& form) {
    const QImage& picture = PictureOf(form);
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width() * picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(PixelColor(picture, x, y));
    }
    return PixelGrid(picture.width(), picture.height(), std::move(pixels));
}

void PressAt(const TForm& form, TMouseButton button, int x, int y) {
    QTest::mousePress(WindowOf(form)->windowHandle(), ToQt(button), {}, ClientToWindow(form, x, y));
}

void ReleaseAt(const TForm& form, TMouseButton button, int x, int y) {
    QTest::mouseRelease(WindowOf(form)->windowHandle(), ToQt(button), {},
                        ClientToWindow(form, x, y));
}

void ClickAt(const TForm& form, TMouseButton button, int x, int y) {
    PressAt(form, button, x, y);
    ReleaseAt(form, button, x, y);
}

void PressKey(const TForm& form, TKey key) {
    // Sent to the window and not to a chosen widget, so the key goes to whichever widget has the
    // focus.
    QTest::keyClick(WindowOf(form)->windowHandle(), ToQt(key));
}

void PressShortCut(const TForm& form, TShortCut shortCut) {
    QWidget* window = WindowOf(form);
    // Qt takes a window's shortcuts only while it is the active window.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // Activation is only a request; the window becomes active while events are handled.
        ProcessEventsUntil([window] { return window->isActiveWindow(); });
    }
    // Any shortcut other than F1 is sent as F2, so a new TShortCut value needs a case here.
    const Qt::Key key = shortCut == TShortCut::F1 ? Qt::Key_F1 : Qt::Key_F2;
    QTest::keyClick(window->windowHandle(), key);
    SettleEvents();
}

std::string ShownShortCut(const TMenuItem& item) {
    return ActionOf(item)->shortcut().toString(QKeySequence::NativeText).toStdString();
}

bool ClientAreaHasKeyboardFocus(const TForm& form) {
    return ClientAreaOf(form)->hasFocus();
}

// Triggers the action directly without opening a menu, which is why the form is not used.
void Choose(const TForm&, const TMenuItem& item) {
    ActionOf(item)->trigger();
}

void AskToCloseAsTheWindowSystemDoes(const TForm& form) {
    // Closing the QWindow sends the form's widget a close event, so the program's own close
    // handling runs. Hiding the widget would skip it.
    WindowOf(form)->windowHandle()->close();
}

void PaintAsTheWindowSystemAsks(const TForm& form) {
    // update() only schedules a paint; the paint itself happens while the events settle.
    ClientAreaOf(form)->update();
    SettleEvents();
}

void MinimizeWindow(const TForm& form) {
    WindowOf(form)->showMinimized();
    SettleEvents();
}

void RestoreWindow(const TForm& form) {
    WindowOf(form)->showNormal();
    SettleEvents();
}

int PresentedFrames(const TForm& form) {
    return form.GetNative().Surface().PresentedFrames();
}

int DesktopLeft() {
    // The virtual geometry spans all the screens of the desktop, so the left edge is negative when
    // a screen lies to the left of the primary one.
    return QGuiApplication::primaryScreen()->virtualGeometry().left();
}

int DesktopTop() {
    return QGuiApplication::primaryScreen()->virtualGeometry().top();
}
