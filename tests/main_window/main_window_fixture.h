#pragma once

#include <gtest/gtest.h>

#include <string>

#include "card_pictures.h"
#include "game/game_state.h"
#include "platform/application.h"
#include "platform/image_list.h"
#include "scripted_random.h"
#include "ui/form1.h"
#include "ui/window_texts.h"
#include "window_test_support.h"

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

    // Image `index` of the card set as the window draws it on a screen of
    // one device pixel per client pixel.
    static PixelGrid CardImage(int index) { return SheetCell(CardSheet(1.0), index, 1); }

    // The card-sized part of the screen with its top left corner at (x, y).
    static PixelGrid ScreenCardAt(int x, int y) {
        return GrabScreen(*Form1).Part(x, y, TImageList::kImageWidth, TImageList::kImageHeight);
    }

    ScriptedRandom random;
};
