#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "game/game_state.h"
#include "platform/application.h"
#include "qt_native.h"
#include "screen_grab.h"
#include "scripted_random.h"
#include "shown_form.h"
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

    // Image `index` of the card set as the window draws it.
    static QImage CardImage(int index) {
        QImage image(TImageList::kImageWidth, TImageList::kImageHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        Form1->ImageList.GetNative().Draw(painter, 0, 0, index);
        return image;
    }

    // The card-sized part of the screen with its top left corner at (x, y).
    static QImage ScreenCardAt(int x, int y) {
        return GrabClientArea(*Form1).copy(x, y, TImageList::kImageWidth, TImageList::kImageHeight);
    }

    ScriptedRandom random;
};
