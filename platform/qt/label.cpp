/*
 * Shows a TLabel as a Qt label on the form's client area. Show() pushes text, bounds, font, colour
 * and visibility to the widget together, while painting asks the TLabel for its transparency and
 * the form for its colour.
 */
#include "platform/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/form_native.h"
#include "platform/qt/label_native.h"
#include "platform/qt/qt_convert.h"

LabelWidget::LabelWidget(const TLabel& label, QWidget* parent) : QLabel(parent), label_(label) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with this statement, before QLabel opens its own on the same
    // widget to draw the text over the fill.
    if (!label_.Transparent()) QPainter(this).fillRect(rect(), ToQColor(label_.Owner().Color()));
    QLabel::paintEvent(event);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

TLabel::TLabel(TForm& owner) : owner_(owner), native_(std::make_unique<Native>()) {
    native_->widget = new LabelWidget(*this, owner.GetNative().ClientArea());
    Show();
}

TLabel::~TLabel() {
    // If the client area has already deleted its child, the QPointer is null and this does
    // nothing.
    delete native_->widget;
}

void TLabel::Show() {
    LabelWidget& widget = *native_->widget;
    const QString text = ToQString(caption_);
    if (widget.text() != text) widget.setText(text);
    widget.setGeometry(bounds_.Left, bounds_.Top, bounds_.Right - bounds_.Left,
                       bounds_.Bottom - bounds_.Top);
    widget.setFont(ToQFont(font_));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ToQColor(font_.Color));
    widget.setPalette(palette);
    widget.setVisible(visible_);
    widget.update();
}
