#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QIcon>

#include "platform/qt/qt_convert.h"

void ShowModalBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
                  QWidget* parent) {
    QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, parent);
    // The program's texts are plain: tabs and line feeds stay as written.
    box.setTextFormat(Qt::PlainText);
    // Some desktop themes put a picture on dialog buttons; these boxes show
    // a plain OK.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // The keyboard focus goes back to the window the box belongs to, also
    // where no window manager would hand it back.
    if (parent != nullptr && parent->isVisible()) parent->activateWindow();
}
