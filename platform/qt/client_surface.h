#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "platform/first_paint_report.h"
#include "platform/paint_cycle.h"

class TForm;
class TableAccessibility;

// The client area of a form. Its picture lives in `image_`, at the screen's
// device pixel ratio, and the widget only ever shows that image.
//
// Two paths fill the image. The paint cycle fills it with the form colour
// and runs OnPaint; it runs on Repaint (then shown at once) and on every paint
// the window system asks for. Immediate drawing through the canvas outside a
// paint goes straight into the image; one flush per event loop pass then
// shows the changed part without running OnPaint.
//
// It takes the keyboard focus, hands the form the keys of TKey, and is the
// table that screen readers read when an accessible table lies on it.
class ClientSurface final : public QWidget {
    Q_OBJECT

public:
    ClientSurface(TForm& form, QWidget* parent);

    void SetClientSize(int width, int height);
    // Runs the paint cycle and shows the result before returning.
    void RepaintNow();
    // Asks for a paint cycle at the next paint.
    void Invalidate();
    // The painter the canvas draws with; `area` is what the drawing changes.
    QPainter& PainterFor(const QRect& area);
    // Shows what immediate drawing changed since the last flush.
    void FlushImmediateDrawing();
    // True while immediate drawing would be for nobody: the window is
    // minimised. The canvas then draws nothing; the paint on restore renders
    // the picture afresh.
    bool Dormant() const;
    // How many times the picture went to the screen, for tests.
    int PresentedFrames() const { return presentedFrames_; }
    // The picture as it is now (for tests and the first-paint report).
    const QImage& Picture() const { return image_; }

    // The accessible table on the client area, or nullptr.
    TableAccessibility* Accessibility() const { return accessibility_; }
    void SetAccessibility(TableAccessibility* accessibility) { accessibility_ = accessibility; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void EnsureImage();
    void RenderFrame();
    void EndImmediateDrawing();
    void ReportFirstPaint();

    TForm& form_;
    TableAccessibility* accessibility_ = nullptr;
    QImage image_;
    QPainter painter_;
    PaintCycle cycle_;
    // The painter is open on the picture for immediate drawing, until the
    // flush or the next paint.
    bool immediateDrawing_ = false;
    QRect immediateArea_;
    bool flushPosted_ = false;
    bool flushOnly_ = false;
    FirstPaintReport firstPaint_;
    int presentedFrames_ = 0;
};
