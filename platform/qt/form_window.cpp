#include "platform/qt/form_window.h"

#include <QCloseEvent>

#include "platform/form.h"
#include "platform/qt/client_surface.h"

FormWindow::FormWindow(TForm& form) : form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    form_.CloseRequested();
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Nothing was drawn while minimised; not every window system exposes
    // the window again on its restore.
    if (event->type() != QEvent::WindowStateChange || isMinimized()) return;
    if (auto* surface = dynamic_cast<ClientSurface*>(centralWidget())) surface->Invalidate();
}
