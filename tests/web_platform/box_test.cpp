#include <gtest/gtest.h>

#include "event_wait.h"
#include "platform/application.h"
#include "platform/timer.h"

// WebAssembly here suspends one call chain at a time. A box asked for while
// the program waits for something else (here the test's own wait, as for a
// timer's error box while a box is open) is shown without suspending its
// caller, which goes on at once; a box asked for outside a wait suspends
// its caller until it closes (under node the box is printed and closes at
// once). The page tells the two apart from emscripten's own state.
TEST(WebBox, AskedForDuringAWaitLetsItsCallerGoOn) {
    TTimer timer;
    bool returned = false;
    timer.OnTimer = [&] {
        timer.SetEnabled(false);
        Application->MessageBox("asked for during a wait", "Box", MB_OK);
        returned = true;
    };
    timer.SetInterval(1);
    EXPECT_TRUE(WaitForEvents([&] { return returned; }));
}

TEST(WebBox, AskedForOutsideAWaitSuspendsItsCallerUntilClosed) {
    EXPECT_EQ(Application->MessageBox("asked for outside a wait", "Box", MB_OK), IDOK);
}
