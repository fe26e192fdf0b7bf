#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "platform/qt/bottom_docked_widget.h"

// Draws a status bar of our own: Qt's stock one adds margins and spacing of
// its own, and the panels here must start exactly at their widths' sums.
class StatusBarWidget final : public BottomDockedWidget {
    Q_OBJECT

public:
    StatusBarWidget(QWidget* clientArea, int height);

    void AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int panel) const;
    // What a screen reader reads for the panel.
    QString PanelAccessibleText(int panel) const;
    void SetPanelText(int panel, const QString& text, const QString& accessibleText);
    QRect PanelRect(int panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Clicks on the bar belong to the bar.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Panel {
        int width;
        QString text;
        QString accessibleText;
    };

    void CheckPanel(int panel) const;

    QList<Panel> panels_;
};
