#include <gtest/gtest.h>

#include "platform/application.h"

// The window tests of the Windows backend share one application object, as
// the program has one.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
