/*
 * Keeps a fixed-height strip on its parent's bottom edge; ClientSurface::SetClientSize docks it
 * again whenever the size is set.
 */
#include "platform/qt/bottom_docked_widget.h"

BottomDockedWidget::BottomDockedWidget(QWidget* clientArea, int height)
    : QWidget(clientArea), height_(height) {
    DockTo(clientArea->width(), clientArea->height());
}

void BottomDockedWidget::DockTo(int clientWidth, int clientHeight) {
    setGeometry(0, clientHeight - height_, clientWidth, height_);
}
