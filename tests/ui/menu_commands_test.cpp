/*
 * Triggers the menu commands on the real main window and checks the message boxes, opened
 * documents, new deals and program exit that follow. Two helpers stand in for the user and the
 * desktop: ModalBoxCloser collects the boxes that appear, and RecordingOpener takes the place of
 * the document opener while it lives. Both have to exist before the command is triggered. The
 * lost-game test reaches its box through a right click instead of a menu item, and the exit test
 * runs the real message loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/card.h"
#include "main_window_fixture.h"
#include "modal_box_closer.h"
#include "platform/document_opener.h"
#include "platform/files.h"
#include "qt_native.h"

namespace {

// Notes the documents the program asks the desktop to open.
class RecordingOpener final : public DocumentOpener {
public:
    // Installs itself and keeps the opener it replaced, which the destructor puts back, so later
    // tests do not call a destroyed object.
    RecordingOpener() : previous_(SetDocumentOpener(this)) {}
    ~RecordingOpener() { SetDocumentOpener(previous_); }
    void Open(const std::string& path) override { opened.push_back(path); }

    std::vector<std::string> opened;

private:
    DocumentOpener* previous_;
};

using MenuCommandsTest = MainWindowTest;

TEST_F(MenuCommandsTest, AboutShowsItsThreeLinesExactly) {
    // Created before the trigger, because a modal box would otherwise hold up the call with nobody
    // to close it.
    ModalBoxCloser closer;
    ActionOf(Form1->mnu_About)->trigger();
    ASSERT_EQ(closer.boxes().size(), 1u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "About...");
    EXPECT_EQ(box.text, "Пасьянс \"Орлены Вей\" Ver. 2.0 release \nАвтор: Орлена Вей \n\t\t2008г.");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttonCount, 1);
}

// One test for both cases, as both use the one file beside the executable.
TEST_F(MenuCommandsTest, RulesOpensTheHelpFileBesideTheProgramOrSaysItIsMissing) {
    const std::string path = ApplicationFolder() + "/Orlena.chm";
    // Clears a file left by an earlier run; remove does not fail when there is none.
    std::filesystem::remove(path);
    RecordingOpener opener;
    ModalBoxCloser closer;

    ActionOf(Form1->mnu_Rules)->trigger();
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(closer.boxes().size(), 1u);
    EXPECT_EQ(closer.boxes()[0].caption, "Пасьянс \"Орлены Вей\"");
    EXPECT_EQ(closer.boxes()[0].text,
              "Файл справки \"Orlena.chm\" в папке с исполняемым файлом не найден. "
              "Использование справки невозможно.");
    EXPECT_EQ(closer.boxes()[0].icon, QMessageBox::NoIcon);

    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the command looks for it.
    std::ofstream(path) << "help";
    ActionOf(Form1->mnu_Rules)->trigger();
    std::filesystem::remove(path);
    EXPECT_EQ(opener.opened, std::vector<std::string>{path});
    // The closer keeps its boxes for the whole test, so the one counted here is still the box from
    // the first half.
    EXPECT_EQ(closer.boxes().size(), 1u) << "no message when the file is there";
}

TEST_F(MenuCommandsTest, ALostGameIsAnnouncedAndANewGameDealt) {
    struct Case {
        int rowCards;
        QString text;
    };
    // The number of cards left picks the text: four get the near-miss message, five the plain one.
    const Case cases[] = {
        {5, "К сожалению, возможных ходов нет. Игра окончена."},
        {4, "Как жаль... У меня почти получилось...\n\n\t\t\t\t Orlena Vey..."},
    };
    Show();
    for (const Case& c : cases) {
        // Neighbours never match: every card has its own suit and rank pair
        // apart from the cards beside it.
        const std::vector<Card> row = {Card(0, 0), Card(1, 1), Card(2, 2), Card(3, 3), Card(0, 4)};
        deck.clear();
        // The empty deck and a row without a removable card make the position lost. Cards one
        // apart, such as (0,0) and (2,2) or (2,2) and (0,4), differ in suit and rank.
        table.assign(row.begin(), row.begin() + c.rowCards);
        // Read from inside the callback, since the new deal replaces this panel text before the
        // click returns.
        std::string panelWhileOpen;
        ModalBoxCloser closer(
            [&](const SeenBox&) { panelWhileOpen = Form1->StatusBar.PanelText(3); });

        ClickAt(*Form1, Qt::RightButton, QPoint(400, 300));

        ASSERT_EQ(closer.boxes().size(), 1u) << c.rowCards;
        EXPECT_EQ(closer.boxes()[0].caption, "Пасьянс не сошёлся !");
        EXPECT_EQ(closer.boxes()[0].text, c.text);
        EXPECT_EQ(closer.boxes()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(panelWhileOpen, " Возможных ходов нет.");
        EXPECT_EQ(deck.size(), 33u) << "a new game was dealt";
        EXPECT_EQ(Form1->StatusBar.PanelText(3), " Новая игра.");
    }
}

TEST_F(MenuCommandsTest, NewGameDealsAFreshGame) {
    // Spoils both counts first, so that 33 and 3 can only come from a new deal.
    table.pop_back();
    deck.clear();
    ActionOf(Form1->mnu_New_Game)->trigger();
    EXPECT_EQ(deck.size(), 33u);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(Form1->StatusBar.PanelText(0), " Карт в колоде: 33");
}

TEST_F(MenuCommandsTest, ExitAndClosingTheWindowEndTheRunAndStopTheFireworksTimers) {
    for (const bool closeWindow : {false, true}) {
        // The first round ends with the form destroyed and Form1 null, so the second needs a new
        // one.
        if (Form1 == nullptr) Application->CreateForm(Form1);
        for (TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
            timer->SetEnabled(true);
        }
        std::vector<bool> enabledAfterFormDestroy;
        // The form's own handler is kept and called first; the timers are then read while the form
        // still exists.
        const std::function<void()> formDestroy = Form1->OnDestroy;
        Form1->OnDestroy = [&] {
            formDestroy();
            enabledAfterFormDestroy = {Form1->ShellTimer.Enabled(), Form1->SalutTimer.Enabled(),
                                       Form1->Fade_Timer.Enabled()};
        };
        // Queued so that the command arrives once Run is processing events; asked for earlier, the
        // end of the loop could be missed.
        QTimer::singleShot(0, [&] {
            if (closeWindow) {
                Form1->Close();
            } else {
                ActionOf(Form1->mnu_Exit)->trigger();
            }
        });

        Application->Run();
        EXPECT_TRUE(Application->Terminated()) << closeWindow;
        // The replaced OnDestroy writes to locals of this round, so the form has to go before they
        // do and before the result is compared. Only the shell and salute timers are expected to
        // be off; the fade timer stays enabled.
        Application->DestroyMainForm();
        EXPECT_EQ(enabledAfterFormDestroy, (std::vector<bool>{false, false, true})) << closeWindow;
        EXPECT_EQ(Form1, nullptr);
    }
}

}  // namespace
