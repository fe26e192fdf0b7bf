#include "platform/qt/form_window.h"

#include <QCloseEvent>

#include "platform/form.h"

FormWindow::FormWindow(TForm& form) : form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    form_.CloseRequested();
}
