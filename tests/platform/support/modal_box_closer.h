#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// What a modal message box showed before it was closed.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
};

// While it lives, closes every modal message box that opens, with its OK
// button, as a player would, after noting what the box showed. `onBox` runs
// while each box is still open, just before it is closed.
class ModalBoxCloser {
public:
    explicit ModalBoxCloser(std::function<void(const SeenBox&)> onBox = {})
        : onBox_(std::move(onBox)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { CloseOpenBox(); });
        poll_.start(5);
    }

    const std::vector<SeenBox>& boxes() const { return boxes_; }

private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        SeenBox seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     static_cast<int>(box->buttons().size())};
        boxes_.push_back(seen);
        if (onBox_) onBox_(seen);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer poll_;
    std::vector<SeenBox> boxes_;
    std::function<void(const SeenBox&)> onBox_;
};
