#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "fireworks/particle_system.h"
#include "fireworks/victory_sequence.h"
#include "game/card.h"
#include "game/color.h"
#include "game/game_window.h"
#include "platform/accessible_table.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "ui/form_victory_window.h"
#include "ui/table_geometry.h"
#include "ui/table_keyboard.h"

class TApplication;

// The one window of the game: the table with its cards, the menu, the status
// bar, the victory label and the timers of the victory sequence. The
// components are declared in the order of the window's layout, the menu
// items as its tree. The rules and the victory sequence reach the window
// through their own interfaces; the keyboard and screen readers reach the
// table through its keyboard.
class TForm1 : public TForm, public GameWindow {
public:
    explicit TForm1(TApplication& owner);
    ~TForm1() override;

    TImageList ImageList{PixelRatio()};
    TStatusBar StatusBar{*this};
    TMainMenu MainMenu1{*this};
    TMenuItem mnu_Game{MainMenu1};
    TMenuItem mnu_New_Game{mnu_Game};
    TMenuItem mnu_Exit{mnu_Game};
    TMenuItem mnu_Settings{MainMenu1};
    TMenuItem mnu_Shirts{mnu_Settings};
    TMenuItem mnu_Help{MainMenu1};
    TMenuItem mnu_Rules{mnu_Help};
    TMenuItem mnu_About{mnu_Help};
    TMenuItem mnuShirt1{mnu_Shirts};
    TMenuItem mnuShirt2{mnu_Shirts};
    TMenuItem mnuShirt3{mnu_Shirts};
    TMenuItem mnuShirt4{mnu_Shirts};
    TMenuItem mnuShirt5{mnu_Shirts};
    TMenuItem mnuShirt6{mnu_Shirts};
    TMenuItem mnuShirt7{mnu_Shirts};
    TTimer ShellTimer;
    TTimer SalutTimer;
    TTimer Fade_Timer;
    TLabel Win_lbl{*this};
    // The table as a screen reader reads it: its cards and the pile.
    TAccessibleTable AccessibleTable{*this};
    // The sparks and shells of the fireworks; declared after the components,
    // so destroyed before them.
    TParticleSystem Fireworks;

    // Selects card back n (1..7): its menu item alone is checked and the
    // deck shows it at once.
    void SetBack(int n);

    // The table's layout and its geometry, as the screen asks for it (an
    // upright table on an upright screen, else the landscape one).
    TableLayout Layout() const { return tableLayout_; }
    const TableGeometry& Geometry() const { return GeometryOf(tableLayout_); }
    // The screen has changed: the table takes the layout it asks for, and
    // the game goes on in it.
    void FormScreenChange();

    // The table view.
    void FormPaint();
    void PaintTable();
    void FormMouseUp(TMouseButton Button, int X, int Y);
    void HandleClick(TMouseButton button, std::int32_t x, std::int32_t y);

    void FormDestroy();

    // The menu commands.
    void mnu_New_GameClick();
    void mnu_ExitClick();
    void mnuShirt1Click();
    void mnuShirt2Click();
    void mnuShirt3Click();
    void mnuShirt4Click();
    void mnuShirt5Click();
    void mnuShirt6Click();
    void mnuShirt7Click();
    void mnu_RulesClick();
    void mnu_AboutClick();

    // The victory sequence.
    void ShellTimerTimer();
    void SalutTimerTimer();
    void Fade_TimerTimer();

    // What the rules ask of the window.
    void DisableSalutTimer() override;
    void DisableShellTimer() override;
    void SetColor(TColor color) override;
    void RepaintNow() override;
    void SetStatusText(int panel, const std::string& text) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    void StartVictory() override;
    void CardRemoved(Card card) override;
    void CardDealt(Card card) override;
    void NewGameDealt() override;

private:
    void LoadLayout();
    void ConnectHandlers();
    void PrepareFireworks();
    void SetMenuCaptions();
    // The items of card backs 1..7, in order.
    std::array<TMenuItem*, kBackCount> CardBackItems();
    void CenterOnScreen();

    FormVictoryWindow victoryWindow_{*this, Win_lbl, Fade_Timer, ShellTimer, SalutTimer};
    TVictorySequence Victory{victoryWindow_, Fireworks};
    TableLayout tableLayout_ = TableLayout::Landscape;
    // Where the shells of a landscape table start (see PrepareFireworks).
    int landscapeLaunchHeight_ = 0;
    // The keyboard's focus on the table, its cue and what screen readers
    // are told.
    TableKeyboard Keyboard{*this};
};

// The main window, from the start of its construction to its destruction.
extern TForm1* Form1;

// The image the deck shows: card back n is image n + 35.
extern std::int32_t backImage;
