#pragma once

#include <QApplication>

#include "platform/application.h"

class QWidget;

// The Qt application behind a TApplication. An Exception of the layer or an
// allocation failure that escapes the handling of an event is shown in the
// exception box, and the loop goes on.
class TApplication::Native final : public QApplication {
public:
    Native(TApplication& owner, int& argc, char** argv);

    // The window that modal boxes belong to: the main form while it is shown.
    QWidget* ActiveOwner() const;

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TApplication& owner_;
};
