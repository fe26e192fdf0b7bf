/*
 * Keeps the status bar's panels as a list of widths and texts, and draws them side by side from
 * the left edge. PanelRect works out each panel's place from the widths before it, and both
 * painting and partial updates rely on it. Each panel has a drawn text and an accessible one; a
 * change to the second is announced to screen readers.
 */
#include "platform/qt/status_bar_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <string>

#include "platform/exception.h"
#include "platform/qt/status_bar_accessible.h"

namespace {

// Space between panels, and between a panel's frame and its text.
constexpr int kPanelGap = 2;
constexpr int kTextIndent = 3;

}  // namespace

StatusBarWidget::StatusBarWidget(QWidget* clientArea, int height)
    : BottomDockedWidget(clientArea, height) {
    // paintEvent fills the whole bar itself.
    setAutoFillBackground(false);
}

void StatusBarWidget::AddPanel(int width) {
    panels_.append(Panel{width, QString(), QString()});
    // The whole bar is repainted, because the panel that was last until now shrinks from the
    // remaining space to its own width.
    update();
}

// Guards the list access of the methods that take a panel number: with three panels, 0 to 2 pass
// and anything else throws.
void StatusBarWidget::CheckPanel(int panel) const {
    if (panel < 0 || panel >= PanelCount()) {
        throw Exception("Status bar panel " + std::to_string(panel) +
                        " does not exist; there are " + std::to_string(PanelCount()) + ".");
    }
}

QString StatusBarWidget::PanelText(int panel) const {
    CheckPanel(panel);
    return panels_[panel].text;
}

QString StatusBarWidget::PanelAccessibleText(int panel) const {
    CheckPanel(panel);
    return panels_[panel].accessibleText;
}

void StatusBarWidget::SetPanelText(int panel, const QString& text, const QString& accessibleText) {
    CheckPanel(panel);
    // Handled before the early return below, since the accessible text can change while the drawn
    // one stays the same. It is stored before the event goes out, so a reader that asks at once
    // gets the new name.
    if (panels_[panel].accessibleText != accessibleText) {
        panels_[panel].accessibleText = accessibleText;
        if (QAccessible::isActive()) {
            auto* bar =
                dynamic_cast<StatusBarAccessible*>(QAccessible::queryAccessibleInterface(this));
            if (bar != nullptr) {
                QAccessibleEvent event(bar->Panel(panel), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    if (panels_[panel].text == text) return;
    panels_[panel].text = text;
    update(PanelRect(panel));
}

QRect StatusBarWidget::PanelRect(int panel) const {
    CheckPanel(panel);
    int left = 0;
    for (int i = 0; i < panel; ++i) left += panels_[i].width;
    const bool last = panel == PanelCount() - 1;
    // The last panel takes what is left. With widths 100, 80 and 50 in a bar 400 wide, panel 1
    // covers 100 to 180 and panel 2 is 220 wide from 180. In a bar narrower than 180, panel 2 gets
    // width 0.
    const int width = last ? qMax(0, this->width() - left) : panels_[panel].width;
    return QRect(left, 0, width, height());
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
        // The clip keeps a long text inside its panel; without the restore it would also cut off
        // the next panel's frame.
        painter.save();
        painter.setClipRect(textArea);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         panels_[panel].text);
        painter.restore();
    }
}

void StatusBarWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void StatusBarWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
