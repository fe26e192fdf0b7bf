/*
 * Paints the panels of a TStatusBar and answers, in Qt's types, what is asked about them. The
 * widget holds a reference to the bar and keeps no copy of its texts or widths, so painting and
 * queries read the bar as it is at that moment. That reference must stay good for as long as the
 * widget can be painted or asked.
 */
#include "platform/qt/status_bar_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_convert.h"
#include "platform/qt/status_bar_accessible.h"
#include "platform/status_bar.h"

namespace {

// Space between panels, and between a panel's frame and its text.
constexpr int kPanelGap = 2;
constexpr int kTextIndent = 3;

}  // namespace

StatusBarWidget::StatusBarWidget(const TStatusBar& bar, QWidget* clientArea, int height)
    : BottomDockedWidget(clientArea, height), bar_(bar) {
    // paintEvent fills the whole widget itself, so Qt need not fill it first.
    setAutoFillBackground(false);
}

int StatusBarWidget::PanelCount() const {
    return bar_.PanelCount();
}

QString StatusBarWidget::PanelAccessibleText(int panel) const {
    return ToQString(bar_.PanelAccessibleText(panel));
}

QRect StatusBarWidget::PanelRect(int panel) const {
    const TRect cell = bar_.PanelRect(panel);
    const TRect bounds = bar_.BoundsRect();
    // Taking away the bar's origin turns client coordinates into the widget's own: in a client
    // area 480 high the bar starts at 461, so a cell's top of 461 becomes 0.
    return QRect(cell.Left - bounds.Left, cell.Top - bounds.Top, cell.Right - cell.Left,
                 cell.Bottom - cell.Top);
}

void StatusBarWidget::PanelReadsAnew(int panel) {
    if (!QAccessible::isActive()) return;
    // The cast gives null both when Qt has no interface for the widget and when it has one of
    // another kind.
    auto* bar = dynamic_cast<StatusBarAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (bar == nullptr) return;
    QAccessibleEvent event(bar->Panel(panel), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int panel = 0; panel < PanelCount(); ++panel) {
        const QRect cell = PanelRect(panel);
        // A sunken frame inside the cell, clear of its right neighbour.
        const QRect frame = cell.adjusted(0, kPanelGap, -kPanelGap, 0);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textArea = frame.adjusted(kTextIndent, 1, -kTextIndent, -1);
        painter.save();
        // Keeps a long text off the frame; the restore below lifts the clip before the next
        // panel's frame is drawn.
        painter.setClipRect(textArea);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(bar_.PanelText(panel)));
        painter.restore();
    }
}

void StatusBarWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void StatusBarWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
