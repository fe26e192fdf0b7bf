#include "ui/form1.h"

#include <array>
#include <string>

#include "fireworks/victory_timings.h"
#include "game/card.h"
#include "game/random.h"
#include "game/rules.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/exception.h"
#include "platform/screen.h"
#include "ui/centering.h"
#include "ui/form1_layout.h"
#include "ui/table_geometry.h"
#include "ui/window_texts.h"

TForm1* Form1 = nullptr;
std::int32_t backImage = 0;

TForm1::TForm1(TApplication& owner) : TForm(owner) {
    LoadLayout();
    // The particle system has been constructed, empty, with the components.
    SeedRandom(static_cast<std::uint32_t>(CurrentTimeSeconds()));
    SetDoubleBuffered(true);
    PrepareFireworks();
    SetCaption(std::string(kTitle));
    SetBack(kStartCardBack);
    SetClientWidth(kClientWidth);
    SetClientHeight(kClientHeight);
    SetMenuCaptions();
    CenterOnScreen();
    NewGame(*this);
}

TForm1::~TForm1() = default;

void TForm1::LoadLayout() {
    SetCaption(kLayoutCaption);
    SetClientWidth(kLayoutClientWidth);
    SetClientHeight(kLayoutClientHeight);
    SetLeft(kLayoutLeft);
    SetTop(kLayoutTop);
    TForm::SetColor(clGreen);
    SetPosition(TPosition::poDesktopCenter);

    for (int panel = 0; panel < kStatusPanelCount; ++panel) StatusBar.AddPanel(kStatusPanelWidth);

    ShellTimer.SetEnabled(false);
    ShellTimer.SetInterval(kShellTimerInitialInterval);
    SalutTimer.SetEnabled(false);
    SalutTimer.SetInterval(kSalutTimerInterval);
    Fade_Timer.SetEnabled(false);
    Fade_Timer.SetInterval(kFadeTimerInterval);

    Win_lbl.SetBounds(kWinLabelLeft, kWinLabelTop, kWinLabelWidth, kWinLabelHeight);
    Win_lbl.SetCaption(std::string(kWinLabelCaption));
    Win_lbl.SetFont(kWinLabelFont);
    Win_lbl.SetTransparent(true);
    Win_lbl.SetVisible(false);

    ConnectHandlers();
}

void TForm1::ConnectHandlers() {
    OnPaint = [this] { FormPaint(); };
    OnMouseUp = [this](TMouseButton button, int x, int y) { FormMouseUp(button, x, y); };
    OnDestroy = [this] { FormDestroy(); };
    mnu_New_Game.OnClick = [this] { mnu_New_GameClick(); };
    mnu_Exit.OnClick = [this] { mnu_ExitClick(); };
    mnuShirt1.OnClick = [this] { mnuShirt1Click(); };
    mnuShirt2.OnClick = [this] { mnuShirt2Click(); };
    mnuShirt3.OnClick = [this] { mnuShirt3Click(); };
    mnuShirt4.OnClick = [this] { mnuShirt4Click(); };
    mnuShirt5.OnClick = [this] { mnuShirt5Click(); };
    mnuShirt6.OnClick = [this] { mnuShirt6Click(); };
    mnuShirt7.OnClick = [this] { mnuShirt7Click(); };
    mnu_Rules.OnClick = [this] { mnu_RulesClick(); };
    mnu_About.OnClick = [this] { mnu_AboutClick(); };
    ShellTimer.OnTimer = [this] { ShellTimerTimer(); };
    SalutTimer.OnTimer = [this] { SalutTimerTimer(); };
    Fade_Timer.OnTimer = [this] { Fade_TimerTimer(); };
}

// The victory sequence sets fadeLevel and configures the fireworks here,
// from the window's outer height before the client area is resized.
void TForm1::PrepareFireworks() {}

void TForm1::SetMenuCaptions() {
    mnu_Game.SetCaption(std::string(kGameMenuCaption));
    mnu_New_Game.SetCaption(std::string(kNewGameCaption));
    mnu_Exit.SetCaption(std::string(kExitCaption));
    mnu_Settings.SetCaption(std::string(kSettingsMenuCaption));
    mnu_Shirts.SetCaption(std::string(kCardBacksMenuCaption));
    const std::array<TMenuItem*, kBackCount> backs = {
        &mnuShirt1, &mnuShirt2, &mnuShirt3, &mnuShirt4, &mnuShirt5, &mnuShirt6, &mnuShirt7};
    for (int n = 1; n <= kBackCount; ++n) {
        backs[n - 1]->SetCaption(std::string(kCardBackCaptionPrefix) + std::to_string(n));
    }
    mnu_Help.SetCaption(std::string(kHelpMenuCaption));
    mnu_Rules.SetCaption(std::string(kRulesCaption));
    mnu_About.SetCaption(std::string(kAboutItemCaption));
}

void TForm1::CenterOnScreen() {
    SetTop(CenteredOrigin(ScreenHeight(), Height()));
    SetLeft(CenteredOrigin(ScreenWidth(), Width()));
}

void TForm1::SetBack(int n) {
    if (n < 1 || n > kBackCount) {
        throw Exception("Card back " + std::to_string(n) + " does not exist; the backs are 1 to " +
                        std::to_string(kBackCount) + ".");
    }
    const std::array<TMenuItem*, kBackCount> backs = {
        &mnuShirt1, &mnuShirt2, &mnuShirt3, &mnuShirt4, &mnuShirt5, &mnuShirt6, &mnuShirt7};
    for (TMenuItem* item : backs) item->SetChecked(false);
    backs[n - 1]->SetChecked(true);
    backImage = BackImageIndex(n);
    Repaint();
}

void TForm1::FormDestroy() {
    SalutTimer.SetEnabled(false);
    ShellTimer.SetEnabled(false);
}

void TForm1::DisableSalutTimer() {
    SalutTimer.SetEnabled(false);
}

void TForm1::DisableShellTimer() {
    ShellTimer.SetEnabled(false);
}

void TForm1::SetColor(TColor color) {
    TForm::SetColor(color);
}

void TForm1::RepaintNow() {
    Repaint();
}

void TForm1::SetStatusText(int panel, const std::string& text) {
    StatusBar.SetPanelText(panel, text);
}

void TForm1::ShowMessageBox(const std::string& text, const std::string& caption) {
    Application->MessageBox(text, caption, MB_OK);
}

// The victory sequence fills these in.
void TForm1::StartVictory() {}
void TForm1::ShellTimerTimer() {}
void TForm1::SalutTimerTimer() {}
void TForm1::Fade_TimerTimer() {}
