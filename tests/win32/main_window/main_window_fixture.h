#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "message_pump.h"
#include "platform/application.h"
#include "scripted_random.h"
#include "ui/form1.h"
#include "ui/window_texts.h"

// The real main window, created as the program's entry creates it. Every
// draw of Random gives 0, so the shuffle leaves the deck in order: the deal
// is (3,8) (3,7) (3,6) and the deck holds cards 0..32, the top last.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        random.SetFallback(0);
        Application->SetTitle(std::string(kTitle));
        Application->CreateForm(Form1);
    }

    ~MainWindowTest() override {
        Application->DestroyMainForm();
        deck.clear();
        table.clear();
        chainCount = 0;
    }

    void Show() { ASSERT_TRUE(ShowAndWait(*Form1)); }

    ScriptedRandom random;
};
