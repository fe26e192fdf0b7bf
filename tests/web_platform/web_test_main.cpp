#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

// The tests share one application object, as a program has one. Tests that
// wait for events suspend main; once it resumes, only exit() still reaches
// node with the result.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::exit(result);
}
