/*
 * Watches for modal message boxes while a test's own code is blocked inside one. A modal box runs
 * its own event loop, so the 5 ms timer keeps firing while the box is open. Each tick looks for a
 * visible box, copies what it shows into a SeenBox, passes that to the closer and only then
 * dismisses the box.
 */
#include "modal_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/application.h"
#include "platform/qt/qt_convert.h"
#include "qt_native.h"

// On Qt a modal box is the active modal QMessageBox; a Qt timer looks for it.
class ModalBoxCloser::Watch {
public:
    explicit Watch(ModalBoxCloser& closer) : closer_(closer) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { CloseOpenBox(); });
        poll_.start(5);
    }

    static QMessageBox* OpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box != nullptr && box->isVisible() ? box : nullptr;
    }

private:
    static SeenIcon IconOf(const QMessageBox& box) {
        switch (box.icon()) {
            case QMessageBox::NoIcon:
                return SeenIcon::None;
            case QMessageBox::Critical:
                return SeenIcon::Error;
            default:
                return SeenIcon::Other;
        }
    }

    static SeenOwner OwnerOf(const QMessageBox& box) {
        const QWidget* parent = box.parentWidget();
        if (parent == nullptr) return SeenOwner::None;
        const TForm* main = Application->MainForm();
        return main != nullptr && parent == WindowOf(*main) ? SeenOwner::MainForm
                                                            : SeenOwner::Other;
    }

    void CloseOpenBox() {
        QMessageBox* box = OpenBox();
        // When the closer is not ready the box stays open, and a later tick tries again.
        if (box == nullptr || !closer_.Ready()) return;
        const QRect frame = box->frameGeometry();
        SeenBox seen;
        seen.caption = ToStdString(box->windowTitle());
        seen.text = ToStdString(box->text());
        seen.icon = IconOf(*box);
        seen.buttonCount = static_cast<int>(box->buttons().size());
        seen.okButton = box->button(QMessageBox::Ok) != nullptr;
        seen.owner = OwnerOf(*box);
        // QRect::right() and bottom() name the last pixel inside, while this TRect gets edges just
        // past it: left 100 and width 50 give right() 149, stored as 150.
        seen.bounds = TRect{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
        closer_.Note(seen);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    ModalBoxCloser& closer_;
    QTimer poll_;
};

ModalBoxCloser::ModalBoxCloser(std::function<void(const SeenBox&)> onBox)
    : onBox_(std::move(onBox)), watch_(std::make_unique<Watch>(*this)) {}

// Defined here because destroying watch_ needs the complete Watch type.
ModalBoxCloser::~ModalBoxCloser() = default;

bool ModalBoxCloser::BoxOpen() {
    return Watch::OpenBox() != nullptr;
}
