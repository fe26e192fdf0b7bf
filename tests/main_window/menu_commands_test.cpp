/*
 * Drives the main window through its menu commands and shortcut keys and checks what the player
 * meets: the boxes shown, the document opened, the cards and the status bar. A StandInOpener
 * records the paths the program asks to open and a ModalBoxCloser records the boxes, so both have
 * to exist before the command is chosen. The help file and its pages are real files beside the
 * program, put there and removed by HelpFileBesideProgram. The fixture makes a new window for
 * every test, and the last test also runs the event loop and destroys the window itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "failing_seams.h"
#include "game/card.h"
#include "help_file.h"
#include "main_window_fixture.h"
#include "modal_box_closer.h"
#include "platform/files.h"
#include "window_test_support.h"

namespace {

using MenuCommandsTest = MainWindowTest;

TEST_F(MenuCommandsTest, AboutShowsItsThreeLinesInABoxOfTheShownWindow) {
    Show();
    ModalBoxCloser closer;
    Choose(*Form1, Form1->mnu_About);
    // ASSERT, not EXPECT: with no box seen, the test must end here, before boxes()[0] reads past
    // the end.
    ASSERT_EQ(closer.boxes().size(), 1u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "About...");
    EXPECT_EQ(box.text, "Пасьянс \"Орлены Вей\" Ver. 2.0 release \nАвтор: Орлена Вей \n\t\t2008г.");
    EXPECT_EQ(box.icon, SeenIcon::None);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_EQ(box.owner, SeenOwner::MainForm);
}

// The build puts this program in a folder of its own, named as a player's
// folder may be, where the tests put the help file and take it away.
TEST_F(MenuCommandsTest, ThisProgramLivesInAFolderWithCyrillicLettersAndABlank) {
    // The help tests below build their paths from this folder, so they cover such names only while
    // this holds.
    EXPECT_NE(ApplicationFolder().find("главное окно"), std::string::npos) << ApplicationFolder();
}

// One test for all cases, as all use the one file beside the executable.
TEST_F(MenuCommandsTest, RulesOpensTheHelpFileBesideTheProgramOrSaysItIsMissing) {
    // A folder bearing the help file's name counts as no file: it gets the same box as Nothing.
    enum class Beside { Nothing, Folder, File };
    HelpFileBesideProgram help;
    for (const Beside beside : {Beside::Nothing, Beside::Folder, Beside::File}) {
        const int what = static_cast<int>(beside);
        // Takes away what the pass before left; otherwise the folder would still hold the name
        // that PutFile needs, and the file could not be written.
        help.Clear();
        if (beside == Beside::Folder) help.PutFolder();
        if (beside == Beside::File) help.PutFile();
        StandInOpener opener;
        ModalBoxCloser closer;

        Choose(*Form1, Form1->mnu_Rules);

        if (beside == Beside::File) {
            EXPECT_EQ(opener.opened, std::vector<std::string>{help.Path()});
            EXPECT_TRUE(closer.boxes().empty()) << "no message when the file is there";
            continue;
        }
        EXPECT_TRUE(opener.opened.empty()) << what;
        ASSERT_EQ(closer.boxes().size(), 1u) << what;
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, "Пасьянс \"Орлены Вей\"") << what;
        EXPECT_EQ(box.text,
                  "Файл справки \"Orlena.chm\" в папке с исполняемым файлом не найден. "
                  "Использование справки невозможно.")
            << what;
        EXPECT_EQ(box.icon, SeenIcon::None) << what;
        EXPECT_EQ(box.buttonCount, 1) << what;
    }
}

// With the help file there, Rules always answers: the help file in its
// viewer, else the rules pages in the browser, else a box that says why,
// and the game goes on as it was.
TEST_F(MenuCommandsTest, RulesOpensThePagesWhereTheHelpFileCannotOpenAndElseSaysSo) {
    const std::string chm = HelpFileBesideProgram::Path();
    const std::string pages = HelpFileBesideProgram::PagesPath();
    struct Case {
        const char* desktop;
        bool pagesThere;
        // File endings that nothing on the desktop opens; such a path never reaches `opened`. An
        // ending in `failing` does reach it, and the failure comes afterwards. So {".chm"} here
        // gives {pages}, but in `failing` it gives {chm, pages}.
        std::vector<std::string> withoutViewer;
        std::vector<std::string> failing;
        std::vector<std::string> opened;
        bool box;
    };
    const Case cases[] = {
        {"a help viewer", true, {}, {}, {chm}, false},
        {"a browser only", true, {".chm"}, {}, {pages}, false},
        {"a help viewer that fails, and a browser", true, {}, {".chm"}, {chm, pages}, false},
        {"no viewer at all", true, {".chm", ".html"}, {}, {}, true},
        {"a browser, no pages", false, {".chm"}, {}, {}, true},
        {"a viewer and a browser, both failing", true, {}, {".chm", ".html"}, {chm, pages}, true},
    };
    Show();
    HelpFileBesideProgram help;
    for (const Case& c : cases) {
        // Clear also removes the pages, which "a browser, no pages" needs, as the cases before it
        // put them there.
        help.Clear();
        help.PutFile();
        if (c.pagesThere) help.PutPages();
        const std::vector<Card> row = table;
        StandInOpener opener;
        opener.withoutViewer = c.withoutViewer;
        opener.failing = c.failing;
        ModalBoxCloser closer;

        Choose(*Form1, Form1->mnu_Rules);
        // A failed opening is reported through the event loop after the command has returned. The
        // wait lets the failures arrive, and settling lets what follows from them happen, before
        // paths and boxes are counted.
        ASSERT_TRUE(ProcessEventsUntil([&] { return opener.failuresPending == 0; })) << c.desktop;
        SettleEvents();

        EXPECT_EQ(opener.opened, c.opened) << c.desktop;
        ASSERT_EQ(closer.boxes().size(), c.box ? 1u : 0u) << c.desktop;
        EXPECT_EQ(table, row) << c.desktop << ": the game goes on as it was";
        if (!c.box) continue;
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, "Пасьянс \"Орлены Вей\"") << c.desktop;
        EXPECT_EQ(box.text,
                  "Не удалось открыть справку: на компьютере не нашлось программы для просмотра "
                  "файла справки \"Orlena.chm\", или она не запустилась. Установите программу "
                  "для просмотра справки CHM (например, xCHM) или браузер и снова выберите "
                  "«Справка» — «Правила игры». Игра продолжается.")
            << c.desktop;
        EXPECT_EQ(box.buttonCount, 1) << c.desktop;
    }
}

TEST_F(MenuCommandsTest, ALostGameIsAnnouncedAndANewGameDealt) {
    struct Case {
        // How many cards of the five-card row below are laid out; the length of the row decides
        // which text the box shows.
        int rowCards;
        std::string text;
    };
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
        // A card can go when the two beside it share a rank or suit. Around the middle card lie
        // (1,1) and (3,3), which share neither; (0,0) and (0,4) share suit 0 but are never the two
        // neighbours of one card. With the deck empty too, no move is left.
        table.assign(row.begin(), row.begin() + c.rowCards);
        std::string panelWhileOpen;
        // Reads the panel while the box is open, because the deal that follows replaces its text
        // with that of a new game.
        ModalBoxCloser closer(
            [&](const SeenBox&) { panelWhileOpen = Form1->StatusBar.PanelText(3); });

        ClickAt(*Form1, TMouseButton::mbRight, 400, 300);

        ASSERT_EQ(closer.boxes().size(), 1u) << c.rowCards;
        EXPECT_EQ(closer.boxes()[0].caption, "Пасьянс не сошёлся !");
        EXPECT_EQ(closer.boxes()[0].text, c.text);
        EXPECT_EQ(closer.boxes()[0].icon, SeenIcon::None);
        EXPECT_EQ(panelWhileOpen, " Возможных ходов нет.");
        // 36 cards less the three dealt onto the row.
        EXPECT_EQ(deck.size(), 33u) << "a new game was dealt";
        EXPECT_EQ(Form1->StatusBar.PanelText(3), " Новая игра.");
    }
}

TEST_F(MenuCommandsTest, NewGameDealsAFreshGame) {
    // A fresh window already has 33 cards in the deck and three on the row, so both are changed
    // first; otherwise the checks would pass without a new deal.
    table.pop_back();
    deck.clear();
    Choose(*Form1, Form1->mnu_New_Game);
    EXPECT_EQ(deck.size(), 33u);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(Form1->StatusBar.PanelText(0), " Карт в колоде: 33");
}

// The keys of the desktop's own card games, from the table.
TEST_F(MenuCommandsTest, F2DealsANewGameAndF1OpensTheRules) {
    Show();
    table.pop_back();
    deck.clear();
    PressShortCut(*Form1, TShortCut::F2);
    EXPECT_EQ(deck.size(), 33u);
    EXPECT_EQ(table.size(), 3u);

    HelpFileBesideProgram help;
    help.PutFile();
    StandInOpener opener;
    // Present although no box is expected, so that one shown by mistake is recorded and fails the
    // check below.
    ModalBoxCloser closer;
    PressShortCut(*Form1, TShortCut::F1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{help.Path()});
    EXPECT_TRUE(closer.boxes().empty());
    EXPECT_EQ(deck.size(), 33u) << "the rules leave the game alone";
}

TEST_F(MenuCommandsTest, ExitAndClosingTheWindowEndTheRunAndStopTheFireworksTimers) {
    for (const bool closeWindow : {false, true}) {
        // The first pass ends with the window destroyed and Form1 null, so the second needs a new
        // one.
        if (Form1 == nullptr) Application->CreateForm(Form1);
        for (TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
            // All three are switched on first, so that a timer found off afterwards was stopped by
            // the window.
            timer->SetEnabled(true);
        }
        std::vector<bool> enabledAfterFormDestroy;
        // Keeps the form's own handler, which the replacement calls first; the timers are then
        // read while the form still exists.
        const std::function<void()> formDestroy = Form1->OnDestroy;
        Form1->OnDestroy = [&] {
            formDestroy();
            enabledAfterFormDestroy = {Form1->ShellTimer.Enabled(), Form1->SalutTimer.Enabled(),
                                       Form1->Fade_Timer.Enabled()};
        };
        // Queued before Run, which returns only once the run has ended; the command then comes
        // from inside the event loop.
        RunSoon([&] {
            if (closeWindow) {
                Form1->Close();
            } else {
                Choose(*Form1, Form1->mnu_Exit);
            }
        });

        Application->Run();
        EXPECT_TRUE(Application->Terminated()) << closeWindow;
        // Must come within this pass, as the OnDestroy handler above refers to the pass's local
        // variables. The fixture's destructor calls it once more, with the window already gone.
        Application->DestroyMainForm();
        // The order is ShellTimer, SalutTimer, Fade_Timer: the two fireworks timers are stopped,
        // while the fade timer is left enabled.
        EXPECT_EQ(enabledAfterFormDestroy, (std::vector<bool>{false, false, true})) << closeWindow;
        EXPECT_EQ(Form1, nullptr);
    }
}

}  // namespace
