/*
 * Implements a form's text label with a Qt label placed on the form's client area. The widget
 * holds the caption, place, visibility and transparency, and the getters read them back from
 * there; the font is also kept in the TLabel. When the label is opaque, painting first fills it
 * with the form's colour and then leaves the text to QLabel.
 */
#include "platform/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/form_native.h"
#include "platform/qt/label_native.h"
#include "platform/qt/qt_convert.h"

LabelWidget::LabelWidget(TForm& owner, QWidget* parent) : QLabel(parent), owner_(owner) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this, QLabel would guess the format and could take a caption such as "<b>" for
    // markup.
    setTextFormat(Qt::PlainText);
}

void LabelWidget::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with this statement, before QLabel opens its own on the same
    // widget; Qt allows only one at a time.
    if (!transparent_) QPainter(this).fillRect(rect(), ToQColor(owner_.Color()));
    QLabel::paintEvent(event);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

TLabel::TLabel(TForm& owner) : native_(std::make_unique<Native>()) {
    native_->widget = new LabelWidget(owner, owner.GetNative().ClientArea());
    // Hands the default font and its colour to the new widget, so the widget must exist first.
    SetFont(font_);
    native_->widget->show();
}

TLabel::~TLabel() {
    // If the client area has already destroyed its child, the QPointer is null and the delete does
    // nothing.
    delete native_->widget;
}

std::string TLabel::Caption() const {
    return ToStdString(native_->widget->text());
}

void TLabel::SetCaption(const std::string& caption) {
    native_->widget->setText(ToQString(caption));
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    native_->widget->setGeometry(left, top, width, height);
}

TRect TLabel::BoundsRect() const {
    const QRect bounds = native_->widget->geometry();
    // The right and bottom edges are exclusive: left 10 and width 50 give 60, where QRect::right()
    // would give 59.
    return TRect{bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                 bounds.top() + bounds.height()};
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    native_->widget->setFont(ToQFont(font));
    QPalette palette = native_->widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    native_->widget->setPalette(palette);
}

bool TLabel::Transparent() const {
    return native_->widget->Transparent();
}

void TLabel::SetTransparent(bool transparent) {
    native_->widget->SetTransparent(transparent);
}

bool TLabel::Visible() const {
    // A label on a window not yet shown still counts as visible; isVisible() would say no.
    return !native_->widget->isHidden();
}

void TLabel::SetVisible(bool visible) {
    native_->widget->setVisible(visible);
}
