#pragma once

#include <QLabel>
#include <QPointer>

#include "platform/label.h"

// The Qt label behind a TLabel, a child of the form's client area. It keeps
// the clicks made on it, as a label lying over the table takes them from the
// table.
class LabelWidget final : public QLabel {
public:
    LabelWidget(const TLabel& label, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TLabel& label_;
};

class TLabel::Native {
public:
    QPointer<LabelWidget> widget;
};
