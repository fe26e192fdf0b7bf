#pragma once

#include <QRect>
#include <QString>

#include "platform/qt/bottom_docked_widget.h"

class TStatusBar;

// Draws a status bar of our own: Qt's stock one adds margins and spacing of
// its own, and the panels here must start exactly at their widths' sums.
class StatusBarWidget final : public BottomDockedWidget {
    Q_OBJECT

public:
    StatusBarWidget(const TStatusBar& bar, QWidget* clientArea, int height);

    int PanelCount() const;
    // What a screen reader reads for the panel.
    QString PanelAccessibleText(int panel) const;
    // In the widget's own coordinates.
    QRect PanelRect(int panel) const;
    // Tells screen readers that the panel reads otherwise now.
    void PanelReadsAnew(int panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Clicks on the bar belong to the bar.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TStatusBar& bar_;
};
