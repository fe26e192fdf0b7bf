#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/status_bar.h"

// The main window's status bar: four panels of 150 on a client area of
// 704 x 444.
class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        for (int panel = 0; panel < 4; ++panel) statusBar.AddPanel(150);
        form.SetClientWidth(704);
        form.SetClientHeight(444);
    }

    TForm form{*Application};
    TStatusBar statusBar{form};
};
