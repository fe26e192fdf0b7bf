#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

// The shared window tests on the page share one application object, as the
// program has one. Tests that wait suspend main; once it resumes, only
// exit() still reaches the page with the result.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.Initialize();
    const int result = RUN_ALL_TESTS();
    std::exit(result);
}
