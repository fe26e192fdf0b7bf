/*
 * Keeps a form's client area as a picture in memory, copies it to the screen and turns Qt's mouse
 * and key events into calls of the form's handlers. Paint cycles and immediate drawing share one
 * painter, so the immediate use is closed before a cycle opens it and before the picture is
 * replaced or shown. While flushOnly_ is set, paintEvent takes the picture as current and skips
 * OnPaint, unless a paint is still owed.
 */
#include "platform/qt/client_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QtMath>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/first_paint_report.h"
#include "platform/form.h"
#include "platform/handler_guard.h"
#include "platform/qt/bottom_docked_widget.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/screen_reader_keys.h"
#include "platform/qt/table_accessibility.h"

namespace {

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return TMouseButton::mbLeft;
        case Qt::RightButton:
            return TMouseButton::mbRight;
        case Qt::MiddleButton:
            return TMouseButton::mbMiddle;
        default:
            return std::nullopt;
    }
}

// The key of TKey that a key press is, if it is one: pressed alone, in the
// keyboard's main block. The keypad belongs to screen readers, and so do the
// keys pressed with their modifier.
std::optional<TKey> ToKey(const QKeyEvent& event) {
    // Qt marks keypad keys with KeypadModifier, so this one comparison turns them away along with
    // Shift, Ctrl and Alt.
    if (event.modifiers() != Qt::NoModifier || IsScreenReaderKey(event)) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Left:
            return TKey::Left;
        case Qt::Key_Right:
            return TKey::Right;
        case Qt::Key_Up:
            return TKey::Up;
        case Qt::Key_Down:
            return TKey::Down;
        case Qt::Key_Home:
            return TKey::Home;
        case Qt::Key_End:
            return TKey::End;
        case Qt::Key_Return:
            return TKey::Enter;
        case Qt::Key_Space:
            return TKey::Space;
        default:
            return std::nullopt;
    }
}

}  // namespace

ClientSurface::ClientSurface(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    // Every pixel comes from the picture, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The focus comes here when the window opens and when a box closes.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    WatchScreenReaderKeys();
}

void ClientSurface::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    for (QObject* child : children()) {
        if (auto* docked = dynamic_cast<BottomDockedWidget*>(child)) docked->DockTo(width, height);
    }
    Invalidate();
}

void ClientSurface::Invalidate() {
    cycle_.OwePaint();
    update();
}

bool ClientSurface::Dormant() const {
    return cycle_.Dormant(window()->isMinimized());
}

void ClientSurface::RepaintNow() {
    if (!isVisible()) return;
    if (window()->isMinimized()) {
        Invalidate();
        return;
    }
    // Rendered before the repaint, so that with nothing owed the paintEvent inside repaint() only
    // copies the picture and OnPaint does not run twice.
    RenderFrame();
    flushOnly_ = true;
    repaint();
    flushOnly_ = false;
}

QPainter& ClientSurface::PainterFor(const QRect& area) {
    if (cycle_.Painting()) return painter_;
    if (!immediateDrawing_) {
        EnsureImage();
        painter_.begin(&image_);
        immediateDrawing_ = true;
        // Kept apart from immediateDrawing_: a paint can close the painter while the timer is
        // still pending, and drawing after it must reopen the painter without posting a second
        // flush.
        if (!flushPosted_) {
            flushPosted_ = true;
            QTimer::singleShot(0, this, [this] { FlushImmediateDrawing(); });
        }
    }
    // The union is one bounding rectangle: 10 x 10 areas at x 0 and x 90 in the same row flush as
    // 100 x 10.
    immediateArea_ |= area;
    return painter_;
}

void ClientSurface::EnsureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return;
    EndImmediateDrawing();
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(ToQColor(form_.Color()));
    cycle_.OwePaint();
}

void ClientSurface::EndImmediateDrawing() {
    if (!immediateDrawing_) return;
    painter_.end();
    immediateDrawing_ = false;
}

void ClientSurface::RenderFrame() {
    // A nested call would begin a painter that is already open on the picture.
    if (cycle_.Painting()) return;
    EnsureImage();
    EndImmediateDrawing();
    // The fill covers whatever was drawn immediately, so a flush still pending finds an empty area
    // and returns.
    immediateArea_ = QRect();
    painter_.begin(&image_);
    cycle_.Paint([this] { painter_.fillRect(rect(), ToQColor(form_.Color())); }, form_.OnPaint);
    painter_.end();
}

void ClientSurface::FlushImmediateDrawing() {
    flushPosted_ = false;
    EndImmediateDrawing();
    // Drawing may reach past the client area, so the recorded area is cut to it.
    const QRect area = immediateArea_ & rect();
    immediateArea_ = QRect();
    if (area.isEmpty()) return;
    flushOnly_ = true;
    repaint(area);
    flushOnly_ = false;
}

void ClientSurface::paintEvent(QPaintEvent* event) {
    // Our own flushes show the picture as it is; any other paint, and a
    // paint cycle still owed, first renders the picture afresh.
    const bool render = !flushOnly_ || cycle_.PaintOwed();
    if (render) RenderFrame();
    EnsureImage();
    EndImmediateDrawing();
    QPainter screen(this);
    screen.setClipRegion(event->region());
    screen.drawImage(QPoint(0, 0), image_);
    ++presentedFrames_;
    if (render) ReportFirstPaint();
}

void ClientSurface::ReportFirstPaint() {
    if (!firstPaint_.Due()) return;
    // The clocks are read in a later pass of the event loop, after this paint event has returned.
    QTimer::singleShot(0, this, [] {
        using std::chrono::duration_cast;
        using std::chrono::nanoseconds;
        const auto wall = std::chrono::system_clock::now().time_since_epoch();
        timespec processor{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
        // Seconds are widened before multiplying, since 3 s in nanoseconds already exceeds 32
        // bits.
        FirstPaintReport::Print(duration_cast<nanoseconds>(wall).count(),
                                std::int64_t{processor.tv_sec} * 1000000000 + processor.tv_nsec);
    });
}

void ClientSurface::mousePressEvent(QMouseEvent* event) {
    // Accepted even without a handler or for another button, so the press does not travel on to
    // the parent widget.
    event->accept();
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button || !form_.OnMouseDown) return;
    // Rounding down keeps a point just outside the left edge outside: -0.5 becomes -1, where a
    // cast would give 0.
    const int x = qFloor(event->position().x());
    const int y = qFloor(event->position().y());
    RunHandler([&] { form_.OnMouseDown(*button, x, y); });
}

void ClientSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button || !form_.OnMouseUp) return;
    const int x = qFloor(event->position().x());
    const int y = qFloor(event->position().y());
    RunHandler([&] { form_.OnMouseUp(*button, x, y); });
}

void ClientSurface::keyPressEvent(QKeyEvent* event) {
    const std::optional<TKey> key = ToKey(*event);
    if (!key || !form_.OnKeyDown) {
        // The base class ignores the event, which lets the parent widget have it.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    RunHandler([&] { form_.OnKeyDown(*key); });
}

void ClientSurface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells screen readers of the client area's focus after this; the
    // focused item's comes once that has been said.
    QTimer::singleShot(0, this, [this] {
        // Checked when the timer fires, as the focus or the table may have gone by then.
        if (accessibility_ != nullptr && hasFocus()) accessibility_->FocusMoved();
    });
}
