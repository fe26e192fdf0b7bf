#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/application.h"

// The window tests run on Qt's offscreen platform, also when started by
// hand on a desktop; QT_QPA_PLATFORM set from outside (with options) wins.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
