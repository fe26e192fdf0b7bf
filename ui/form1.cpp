/*
 * Builds the game's window and joins the rules, the table's keyboard and the victory sequence to
 * it. Input, menu clicks, timer ticks and screen changes arrive through handlers connected while
 * the layout is loaded, and most are passed straight on to a method or member that does the work.
 * The rules call back through the GameWindow overrides, which change the window or record an event
 * for the keyboard. Client size, outer height and table layout depend on one another, so the order
 * in which they are set and read matters.
 */
#include "ui/form1.h"

#include <array>
#include <string>

#include "fireworks/fireworks_config.h"
#include "fireworks/victory_timings.h"
#include "game/card.h"
#include "game/random.h"
#include "game/rules.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/exception.h"
#include "platform/screen.h"
#include "ui/accessible_text.h"
#include "ui/announcements.h"
#include "ui/centering.h"
#include "ui/form1_layout.h"
#include "ui/table_geometry.h"
#include "ui/table_items.h"
#include "ui/window_texts.h"

TForm1* Form1 = nullptr;
std::int32_t backImage = 0;

// The steps depend on their order: the fireworks need the layout's size, the screen's layout needs
// the final landscape size and the saved launch height, and centring needs the outer size that
// results. The table is shown to screen readers last, once the first game has been dealt.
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
    // The layout starts as Landscape, so this call changes something just when the screen asks for
    // the upright table.
    FormScreenChange();
    SetMenuCaptions();
    CenterOnScreen();
    NewGame(*this);
    Keyboard.ShowTableToScreenReaders();
}

// Members are destroyed in reverse order of declaration, so Keyboard and Victory go before the
// label, timers and particle system that they were built on.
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
    // The layout carries the menu captions too, so the menu bar has its full
    // height from the start: the fireworks read the outer height before the
    // constructor sets the captions again.
    SetMenuCaptions();
    // The keys of the desktop's own card games: F2 deals again, F1 opens
    // the rules.
    mnu_New_Game.SetShortCut(TShortCut::F2);
    mnu_Rules.SetShortCut(TShortCut::F1);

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

    AccessibleTable.SetName(kTableAccessibleName);

    ConnectHandlers();
}

void TForm1::ConnectHandlers() {
    OnPaint = [this] { FormPaint(); };
    // A press is passed on without its button or position; the release carries both to
    // FormMouseUp.
    OnMouseDown = [this](TMouseButton, int, int) { Keyboard.MouseDown(); };
    OnMouseUp = [this](TMouseButton button, int x, int y) { FormMouseUp(button, x, y); };
    OnKeyDown = [this](TKey key) { Keyboard.KeyDown(key); };
    OnKeyboardFocus = [this] { Keyboard.KeyboardFocus(); };
    AccessibleTable.OnActivate = [this](int item) { Keyboard.Activate(item); };
    AccessibleTable.OnFocusRequest = [this](int item) { Keyboard.FocusRequest(item); };
    OnDestroy = [this] { FormDestroy(); };
    OnScreenChange = [this] { FormScreenChange(); };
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

// The outer height is read while the client area still has the layout's
// size, so that the shells start below the bottom of the final client area.
void TForm1::PrepareFireworks() {
    // Kept for later: when the table returns to landscape, Height() would no longer give the
    // height of the layout's size. The call below needs its leading colons, since this method
    // hides the free function of the same name.
    landscapeLaunchHeight_ = Height();
    ::PrepareFireworks(Fireworks, landscapeLaunchHeight_);
}

// Card back n stands at index n - 1; SetMenuCaptions and SetBack both rely on this order.
std::array<TMenuItem*, kBackCount> TForm1::CardBackItems() {
    return {&mnuShirt1, &mnuShirt2, &mnuShirt3, &mnuShirt4, &mnuShirt5, &mnuShirt6, &mnuShirt7};
}

void TForm1::SetMenuCaptions() {
    mnu_Game.SetCaption(std::string(kGameMenuCaption));
    mnu_New_Game.SetCaption(std::string(kNewGameCaption));
    mnu_Exit.SetCaption(std::string(kExitCaption));
    mnu_Settings.SetCaption(std::string(kSettingsMenuCaption));
    mnu_Shirts.SetCaption(std::string(kCardBacksMenuCaption));
    const auto backs = CardBackItems();
    for (int n = 1; n <= kBackCount; ++n) {
        backs[n - 1]->SetCaption(std::string(kCardBackCaptionPrefix) + std::to_string(n));
    }
    mnu_Help.SetCaption(std::string(kHelpMenuCaption));
    mnu_Rules.SetCaption(std::string(kRulesCaption));
    mnu_About.SetCaption(std::string(kAboutItemCaption));
}

// On the primary display, wherever it lies on the desktop.
void TForm1::CenterOnScreen() {
    // The display's own origin is added because it need not be zero. A display 1080 high and a
    // window 601 high give 479 >> 1 = 239 below the display's top.
    SetTop(ScreenTop() + CenteredOrigin(ScreenHeight(), Height()));
    SetLeft(ScreenLeft() + CenteredOrigin(ScreenWidth(), Width()));
}

void TForm1::FormScreenChange() {
    const TableLayout layout = TableLayoutFor(ScreenIsUpright());
    // A screen change that keeps the orientation ends here, so the window's size and the shells'
    // ranges stay as they are.
    if (layout == tableLayout_) return;
    tableLayout_ = layout;
    const bool upright = layout == TableLayout::Portrait;
    SetClientWidth(Geometry().clientWidth);
    SetClientHeight(Geometry().clientHeight);
    Win_lbl.SetBounds(upright ? kPortraitWinLabelLeft : kWinLabelLeft,
                      upright ? kPortraitWinLabelTop : kWinLabelTop, kWinLabelWidth,
                      kWinLabelHeight);
    // The shells start below the bottom of the table they now cross.
    const TFireworksConfig config =
        FireworksConfiguration(upright ? Height() : landscapeLaunchHeight_);
    // Upright, the height is read after the new client size is set above; landscape reuses the
    // height saved at construction, so the shells start where they did at first.
    Fireworks.Setup(config.sparkRanges, config.shellRanges);
    Keyboard.ShowTableToScreenReaders();
    Repaint();
}

void TForm1::SetBack(int n) {
    // Checked before anything changes, so a bad number leaves the checked item and backImage as
    // they were.
    if (n < 1 || n > kBackCount) {
        throw Exception("Card back " + std::to_string(n) + " does not exist; the backs are 1 to " +
                        std::to_string(kBackCount) + ".");
    }
    const auto backs = CardBackItems();
    for (TMenuItem* item : backs) item->SetChecked(false);
    backs[n - 1]->SetChecked(true);
    // Faces take images 0 to 35, so back 1 is image 36 and back 7 is image 42.
    backImage = BackImageIndex(n);
    Repaint();
}

// Stops the timers directly and, unlike DisableSalutTimer, does not tell the victory sequence that
// the fireworks have ended.
void TForm1::FormDestroy() {
    SalutTimer.SetEnabled(false);
    ShellTimer.SetEnabled(false);
}

void TForm1::DisableSalutTimer() {
    SalutTimer.SetEnabled(false);
    Victory.EndFireworks();
}

void TForm1::DisableShellTimer() {
    ShellTimer.SetEnabled(false);
}

void TForm1::SetColor(TColor color) {
    // The base class must be named here; a plain SetColor would call this override again without
    // end.
    TForm::SetColor(color);
}

void TForm1::RepaintNow() {
    Repaint();
}

void TForm1::SetStatusText(int panel, const std::string& text) {
    // The panel gets the text twice, as drawn and as read aloud. "Х о д 5" is read as "Ход 5",
    // while two lone letters in a row stay apart.
    StatusBar.SetPanelText(panel, text, AccessibleText(text));
}

void TForm1::ShowMessageBox(const std::string& text, const std::string& caption) {
    // Screen readers find the table as the box shows it while it is open.
    Keyboard.ShowTableToScreenReaders();
    Application->MessageBox(text, caption, MB_OK);
}

void TForm1::StartVictory() {
    Victory.StartVictory();
}

void TForm1::CardRemoved(Card card) {
    Keyboard.Record({TableEvent::Kind::CardRemoved, card});
}

void TForm1::CardDealt(Card card) {
    Keyboard.Record({TableEvent::Kind::CardDealt, card});
}

void TForm1::NewGameDealt() {
    // The event's card keeps its default value, which Announcement does not read: a new deal among
    // the events makes it return an empty text.
    Keyboard.Record({TableEvent::Kind::NewGameDealt});
}

void TForm1::ShellTimerTimer() {
    Victory.ShellTimerTimer();
}

void TForm1::SalutTimerTimer() {
    Victory.SalutTimerTimer();
}

void TForm1::Fade_TimerTimer() {
    Victory.Fade_TimerTimer();
}
