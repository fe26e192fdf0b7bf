/*
 * Shows a TLabel through a LabelWidget, a child of the form's client area. Caption, bounds and
 * visibility live in the widget and are read back from it; the font is also kept in font_.
 */
#include "platform/label.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt_convert.h"

// The Qt label behind a TLabel. It keeps the clicks made on it, as a label
// lying over the table takes them from the table.
class LabelWidget final : public QLabel {
public:
    LabelWidget(TForm& owner, QWidget* parent) : QLabel(parent), owner_(owner) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Plain text keeps Qt from reading markup into a caption.
        setTextFormat(Qt::PlainText);
    }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) {
        transparent_ = transparent;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The temporary painter ends with this statement, before QLabel starts its own, as a
        // widget can have one active painter at a time. The form's colour is read at each paint,
        // so it need not be stored here.
        if (!transparent_) QPainter(this).fillRect(rect(), ToQColor(owner_.Color()));
        QLabel::paintEvent(event);
    }
    // An ignored mouse event would go on to the parent, the client area.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    TForm& owner_;
    bool transparent_ = true;
};

TLabel::TLabel(TForm& owner) : widget_(new LabelWidget(owner, owner.ClientArea())) {
    SetFont(font_);
    // A child added to a window already on screen stays hidden until it is shown.
    widget_->show();
}

TLabel::~TLabel() {
    // The client area deletes its remaining children, so a label must be destroyed before its
    // form.
    delete widget_;
}

std::string TLabel::Caption() const {
    return ToStdString(widget_->text());
}

void TLabel::SetCaption(const std::string& caption) {
    widget_->setText(ToQString(caption));
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

TRect TLabel::BoundsRect() const {
    const QRect bounds = widget_->geometry();
    // QRect's right() and bottom() are one less than these edges: left 10 and width 50 give 60
    // here, not 59.
    return TRect{bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                 bounds.top() + bounds.height()};
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    widget_->setFont(ToQFont(font));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    widget_->setPalette(palette);
}

bool TLabel::Transparent() const {
    return widget_->Transparent();
}

void TLabel::SetTransparent(bool transparent) {
    widget_->SetTransparent(transparent);
}

bool TLabel::Visible() const {
    // isVisible() would also be false while the form itself is not shown.
    return !widget_->isHidden();
}

void TLabel::SetVisible(bool visible) {
    widget_->setVisible(visible);
}
