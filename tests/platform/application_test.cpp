#include "platform/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "modal_box_closer.h"
#include "platform/exception.h"

namespace {

// Qt hands every event to QApplication::notify, where the layer catches what
// a receiver other than its own handlers throws.
TEST(Application, AnExceptionFromAnyOtherEventIsShownWhereQtDispatchesIt) {
    class Thrower : public QObject {
    public:
        bool event(QEvent*) override { throw Exception("from an event"); }
    } thrower;
    ModalBoxCloser closer;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(closer.boxes().size(), 1u);
    EXPECT_EQ(closer.boxes()[0].text, "from an event");
    EXPECT_EQ(closer.boxes()[0].icon, SeenIcon::Error);
}

}  // namespace
