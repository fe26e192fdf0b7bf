/*
 * Drives the main window with one random event after another and stops at the first broken
 * invariant. Each event returns a short description, which the failure message joins to the seed
 * and the event's number so that the run can be repeated. After the event the cards, the window
 * and the message boxes are checked in that order, against the game's globals and against what the
 * soak remembers of its own choices. Message boxes are closed while the event is still being
 * handled, and the cards are checked at that moment too. The form must exist and be shown before
 * the soak is built and run.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cards_check.h"
#include "failing_seams.h"
#include "fireworks/victory_sequence.h"
#include "game/game_state.h"
#include "modal_box_closer.h"
#include "platform/application.h"
#include "platform/files.h"
#include "qt_native.h"
#include "scripted_random.h"
#include "ui/form1.h"
#include "ui/table_geometry.h"
#include "ui/window_texts.h"
#include "window_test_support.h"

// Random mouse releases, menu commands and victory timer ticks on the real
// main window, with the game's and the window's invariants checked after
// every event. ORLENA_SOAK_SEED and ORLENA_SOAK_RELEASES replace the default
// seed and number of mouse releases.
namespace {

constexpr std::uint32_t kDefaultSeed = 20080614;
constexpr long kDefaultReleases = 500000;

// Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so tests run earlier in
// it count as well.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An unset or empty variable gives the fallback. A text that does not start with a number gives 0,
// as strtol does.
long FromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// The soak gives every victory tick itself, so that a seed replays the same
// run: the timers' own ticks, which would come whenever a modal box's loop
// happens to run, are held back. A TTimer's QTimer lies inside the TTimer.
class VictoryTicksHeldBack final : public QObject {
public:
    VictoryTicksHeldBack() { QCoreApplication::instance()->installEventFilter(this); }
    ~VictoryTicksHeldBack() override { QCoreApplication::instance()->removeEventFilter(this); }

    // A filter on the application object sees events before their receivers do, and returning true
    // drops them. An event is held back when its receiver's address lies within one of the three
    // TTimer objects; other timers, such as the one the box closer looks for boxes with, must get
    // through or a box would stay open.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer) return false;
        const auto* address = reinterpret_cast<const char*>(watched);
        for (const TTimer* timer : {&Form1->ShellTimer, &Form1->SalutTimer, &Form1->Fade_Timer}) {
            const auto* begin = reinterpret_cast<const char*>(timer);
            if (address >= begin && address < begin + sizeof(TTimer)) return true;
        }
        return false;
    }
};

std::string Text(std::string_view prefix, long long number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// Counts for the report printed at the end. The sum of the releases also decides when Run is done,
// and the number of events goes into a failure message; the rest judge nothing.
struct Figures {
    long events = 0;
    std::array<long, 3> releases{};  // left, right, middle
    long menuCommands = 0;
    long nearWins = 0;
    std::array<long, 3> ticks{};  // Fade_Timer, ShellTimer, SalutTimer
    long wins = 0;
    long lostBoxes = 0;
    long helpOpened = 0;
    long helpMissing = 0;
    long aboutBoxes = 0;
    std::size_t mostSparks = 0;
    std::size_t mostShells = 0;
};

class ClickSoak {
public:
    // The same seed starts both generators. The help path is the file that Rules is expected to
    // open, so MenuCommand creates and removes it there.
    explicit ClickSoak(std::uint32_t seed)
        : seed_(seed), events_(seed), random_(seed), help_(ApplicationFolder() + "/Orlena.chm") {}

    // Runs until `releases` mouse releases have been made; false, with the
    // failure reported, as soon as an invariant breaks.
    bool Run(long releases) {
        // Deals a game through the menu first, so that the invariants hold before the first random
        // event is checked.
        Choose(*Form1, Form1->mnu_New_Game);
        while (ReleasesSoFar() < releases) {
            ++figures_.events;
            // The lists of boxes and opened files grow over the whole run; their sizes before the
            // event let BoxesFault judge only what this event added.
            const std::size_t boxesBefore = closer_.boxes().size();
            const std::size_t openedBefore = opener_.opened.size();
            const std::string event = NextEvent();
            std::string fault = CardsFault();
            if (fault.empty()) fault = WindowFault();
            if (fault.empty()) fault = BoxesFault(boxesBefore, openedBefore);
            // A card fault noted while a box was open counts even if the cards are right again by
            // the end of the event.
            if (fault.empty()) fault = openFault_;
            if (!fault.empty()) {
                ADD_FAILURE() << "seed " << seed_ << ", event " << figures_.events << " (" << event
                              << "): " << fault;
                return false;
            }
            figures_.mostSparks =
                std::max(figures_.mostSparks, Form1->Fireworks.particles().size());
            figures_.mostShells = std::max(figures_.mostShells, Form1->Fireworks.shells().size());
        }
        std::filesystem::remove(help_);
        return true;
    }

    const Figures& figures() const { return figures_; }

private:
    long ReleasesSoFar() const {
        return figures_.releases[0] + figures_.releases[1] + figures_.releases[2];
    }

    // Needs n of at least 1 and gives 0 to n - 1. Every draw moves the one generator on, so
    // adding, dropping or reordering draws changes the run a seed gives. The standard leaves the
    // distribution's method open, so another standard library may give another run too.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(events_); }
    bool OneIn(int n) { return Below(n) == 0; }

    std::string NextEvent() {
        const std::vector<TTimer*> running = EnabledVictoryTimers();
        // While a victory timer is enabled, 3 events in 10 are ticks. Of the others about 1 in 30
        // is a menu command, 1 in 2000 of what remains lays out a near win, and the rest are mouse
        // releases.
        if (!running.empty() && Below(10) < 3) return Tick(*running[TimerByRate(running)]);
        if (OneIn(30)) return MenuCommand();
        if (OneIn(2000)) return LayOutANearWin();
        return MouseRelease();
    }

    // Random play seldom wins, so now and then the soak lays out a game one
    // removal from its end, as a good player gets there: three cards left,
    // the outer two matching, the deck empty, the panels as the rules would
    // have written them.
    std::string LayOutANearWin() {
        ++figures_.nearWins;
        std::vector<Card> cards;
        // Quotient and remainder together give each of the cards a different pair, so the pack is
        // complete before the shuffle.
        for (int k = 0; k < kCardCount; ++k) cards.emplace_back(k / kRankCount, k % kRankCount);
        std::shuffle(cards.begin(), cards.end(), events_);
        const Card first = cards[0];
        // Always finds a card, since the rest of the pack still holds others of the first card's
        // suit.
        const auto matching = std::find_if(cards.begin() + 1, cards.end(), [&](const Card& c) {
            return c.suit == first.suit || c.rank == first.rank;
        });
        const Card last = *matching;
        // The match is copied and then taken out, so that cards[1] below cannot be the same card
        // again; CardsFault would report it as there twice.
        cards.erase(matching);
        deck.clear();
        table = {first, cards[1], last};
        // 36 - 3 = 33 removals, which with the three cards on the table and the empty deck keeps
        // the total at 36.
        chainCount = kCardCount - 3;
        // The globals were changed behind the window's back, so the panels must be set here to the
        // exact texts WindowFault compares, and the table repainted.
        Form1->SetStatusText(0, " Карт в колоде: 0");
        Form1->SetStatusText(1, " Карт на столе: 3");
        Form1->SetStatusText(2, Text(" Удачных цепочек: ", chainCount));
        Form1->SetStatusText(3, " Ход возможен...");
        Form1->Repaint();
        return "a game one removal from a win laid out";
    }

    // Picks a timer as often as its interval would have it tick: SalutTimer
    // every 30 ms, ShellTimer only every 200 ms or more once it runs.
    std::size_t TimerByRate(const std::vector<TTimer*>& timers) {
        std::vector<double> rates;
        // The weight is one over the interval: 30 ms against 200 ms makes 20 to 3, so SalutTimer
        // is picked about 87 times in 100. The lower limit of 1 avoids dividing by zero for an
        // interval of 0.
        for (const TTimer* timer : timers) rates.push_back(1.0 / std::max(1, timer->Interval()));
        return std::discrete_distribution<std::size_t>(rates.begin(), rates.end())(events_);
    }

    static std::vector<TTimer*> EnabledVictoryTimers() {
        std::vector<TTimer*> timers;
        for (TTimer* timer : {&Form1->Fade_Timer, &Form1->ShellTimer, &Form1->SalutTimer})
            if (timer->Enabled()) timers.push_back(timer);
        return timers;
    }

    // Calls the form's handler directly, because the timers' own events are held back. The caller
    // passes one of the three victory timers, so what is neither of the first two is SalutTimer.
    std::string Tick(TTimer& timer) {
        if (&timer == &Form1->Fade_Timer) {
            ++figures_.ticks[0];
            Form1->Fade_TimerTimer();
            return "Fade_Timer tick";
        }
        if (&timer == &Form1->ShellTimer) {
            ++figures_.ticks[1];
            Form1->ShellTimerTimer();
            return "ShellTimer tick";
        }
        ++figures_.ticks[2];
        Form1->SalutTimerTimer();
        return "SalutTimer tick";
    }

    std::string MenuCommand() {
        ++figures_.menuCommands;
        const std::array<TMenuItem*, 7> backs = {
            &Form1->mnuShirt1, &Form1->mnuShirt2, &Form1->mnuShirt3, &Form1->mnuShirt4,
            &Form1->mnuShirt5, &Form1->mnuShirt6, &Form1->mnuShirt7};
        // New game, About and Rules each get 1 draw in 10, a card back the other 7.
        switch (Below(10)) {
            case 0:
                Choose(*Form1, Form1->mnu_New_Game);
                return "New game";
            case 1:
                Choose(*Form1, Form1->mnu_About);
                return "About";
            case 2: {
                // The file is made or removed before Rules is chosen, since the command acts on
                // what it finds then. Both flags tell BoxesFault afterwards which outcome to
                // expect. The stream is a temporary, so the file is closed at the end of its
                // statement.
                helpThere_ = OneIn(2);
                if (helpThere_) {
                    std::ofstream(help_) << "help";
                } else {
                    std::filesystem::remove(help_);
                }
                rulesChosen_ = true;
                Choose(*Form1, Form1->mnu_Rules);
                return helpThere_ ? "Rules, help file there" : "Rules, no help file";
            }
            default: {
                const int n = Below(7) + 1;
                // Remembered so that WindowFault can tell which back must carry the mark, from now
                // until another is chosen.
                chosenBack_ = n;
                Choose(*Form1, *backs[n - 1]);
                return Text("card back ", n);
            }
        }
    }

    std::string MouseRelease() {
        static constexpr std::array<TMouseButton, 3> kButtons = {
            TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};
        const int kind = Below(10);
        // Kinds 0 to 7 are the left button, 8 the right and 9 the middle one.
        const std::size_t button = kind < 8 ? 0 : static_cast<std::size_t>(kind - 7);
        const QPoint release = MousePoint();
        // Mostly a plain click; now and then the press was elsewhere.
        const QPoint press = OneIn(10) ? MousePoint() : release;
        ++figures_.releases[button];
        PressAt(*Form1, kButtons[button], press.x(), press.y());
        ReleaseAt(*Form1, kButtons[button], release.x(), release.y());
        static constexpr std::array<const char*, 3> kNames = {"left", "right", "middle"};
        return std::string(kNames[button]) + " release at (" + std::to_string(release.x()) + ", " +
               std::to_string(release.y()) + ")";
    }

    QPoint MousePoint() {
        // Of ten points four lie anywhere, one on an edge, three on a card or on the free place
        // after the row, and two where a move is likely.
        switch (Below(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                return {Below(kClientWidth), Below(kClientHeight)};
            case 4:
                return EdgePoint();
            case 5:
            case 6:
            case 7:
                return InsideCard(Below(static_cast<int>(table.size()) + 1));
            default:
                return WhereAPlayerWouldClick();
        }
    }

    // The client area's border, the status bar's rows and the borders of the
    // deck rectangle.
    QPoint EdgePoint() {
        const int x = Below(kClientWidth);
        const int y = Below(kClientHeight);
        switch (Below(4)) {
            case 0:
                return {OneIn(2) ? 0 : kClientWidth - 1, y};
            case 1:
                return {x, OneIn(2) ? 0 : kClientHeight - 1};
            case 2:
                // Counts up from the lowest row: with a height of 444 and a bar of 19, rows 443 to
                // 425.
                return {x, kClientHeight - 1 - Below(TStatusBar::kHeight)};
            default:
                // Takes the pixel before, on and after the left or right border: for a border at
                // 10 that is 9, 10 or 11. The height runs from one above the top to one below the
                // bottom, hence the 3 added to the difference.
                return {OneIn(2) ? kDeckRect.Left - 1 + Below(3) : kDeckRect.Right - 1 + Below(3),
                        kDeckRect.Top - 1 + Below(kDeckRect.Bottom - kDeckRect.Top + 3)};
        }
    }

    // A point of card `index`'s rectangle, edges included; past the row's end
    // this is where the next card would lie.
    QPoint InsideCard(int index) {
        const TRect rect = CardRect(index);
        // The added 1 lets Right and Bottom themselves be drawn, so hits on the far edges are
        // tried as well.
        return {rect.Left + Below(rect.Right - rect.Left + 1),
                rect.Top + Below(rect.Bottom - rect.Top + 1)};
    }

    // A removable card when there is one, else the deck: games get won.
    QPoint WhereAPlayerWouldClick() {
        std::vector<int> removable;
        // The first and last cards have a neighbour on one side only and cannot be removed.
        // Writing i + 1 < size instead of i < size - 1 keeps the unsigned size from wrapping when
        // the table is empty.
        for (std::size_t i = 1; i + 1 < table.size(); ++i) {
            const Card& left = table[i - 1];
            const Card& right = table[i + 1];
            if (left.suit == right.suit || left.rank == right.rank)
                removable.push_back(static_cast<int>(i));
        }
        // One time in four the deck is clicked although a card could go. The list is not empty
        // after this branch, as Below needs.
        if (removable.empty() || OneIn(4)) {
            return {kDeckRect.Left + Below(kDeckRect.Right - kDeckRect.Left + 1),
                    kDeckRect.Top + Below(kDeckRect.Bottom - kDeckRect.Top + 1)};
        }
        return InsideCard(removable[Below(static_cast<int>(removable.size()))]);
    }

    std::string WindowFault() {
        const std::array<TMenuItem*, 7> backs = {
            &Form1->mnuShirt1, &Form1->mnuShirt2, &Form1->mnuShirt3, &Form1->mnuShirt4,
            &Form1->mnuShirt5, &Form1->mnuShirt6, &Form1->mnuShirt7};
        int checked = 0;
        for (int n = 1; n <= 7; ++n) {
            const TMenuItem& item = *backs[n - 1];
            // Compares the mark the item reports with the one on its Qt action, which is what the
            // menu shows.
            if (item.Checked() != ActionOf(item)->isChecked())
                return Text("the mark shown on card back ", n) + " differs from the item's";
            if (item.Checked()) {
                ++checked;
                if (n != chosenBack_) return Text("card back ", n) + " is checked";
                // Images 0 to 35 are the faces, so back n is image 35 + n: back 6 is image 41.
                if (backImage != 35 + n) return Text("the deck shows image ", backImage);
            }
        }
        // The loop has made sure that no wrong back is marked; this also catches none being
        // marked.
        if (checked != 1) return Text("card backs checked: ", checked);

        const std::array<std::string, 3> counts = {
            Text(" Карт в колоде: ", static_cast<long long>(deck.size())),
            Text(" Карт на столе: ", static_cast<long long>(table.size())),
            Text(" Удачных цепочек: ", chainCount)};
        for (int panel = 0; panel < 3; ++panel) {
            if (Form1->StatusBar.PanelText(panel) != counts[panel]) {
                return Text("panel ", panel) + " reads \"" + Form1->StatusBar.PanelText(panel) +
                       "\", expected \"" + counts[panel] + "\"";
            }
        }
        // " Возможных ходов нет." shows only while the lost-game box is open.
        const std::string state = Form1->StatusBar.PanelText(3);
        if (state != " Новая игра." && state != " Ход возможен..." && state != " П о б е д а !!!")
            return "panel 3 reads \"" + state + "\"";
        if (state == " П о б е д а !!!" && !(deck.empty() && table.size() == 2))
            return "panel 3 tells of a victory that is not there";

        if (fadeLevel < 16 || fadeLevel > 128) return Text("fadeLevel is ", fadeLevel);
        if (Form1->Win_lbl.Visible() != Form1->Fade_Timer.Enabled())
            return "the victory label and the fade disagree";
        // Holds in one direction only: launches may be on before anything is animated.
        if (Form1->SalutTimer.Enabled() && !Form1->ShellTimer.Enabled())
            return "the fireworks animate with no launches";
        if (!Form1->Visible()) return "the window is gone";
        return {};
    }

    // Every box is one the program means to show, and Rules did what the
    // help file's presence asks.
    std::string BoxesFault(std::size_t boxesBefore, std::size_t openedBefore) {
        const auto& boxes = closer_.boxes();
        bool missingHelpShown = false;
        // Sorts the new boxes by caption and counts them. Anything with an icon, a second button
        // or an unknown caption ends the run.
        for (std::size_t k = boxesBefore; k < boxes.size(); ++k) {
            const SeenBox& box = boxes[k];
            if (box.icon != SeenIcon::None || box.buttonCount != 1)
                return std::string("a box with an icon or more buttons: ") + box.text;
            if (box.caption == "Пасьянс не сошёлся !") {
                ++figures_.lostBoxes;
            } else if (box.caption == "About...") {
                ++figures_.aboutBoxes;
            } else if (box.caption == kTitle && box.text == kHelpMissingText) {
                missingHelpShown = true;
                ++figures_.helpMissing;
            } else {
                return std::string("an unexpected box \"") + box.caption + "\": " + box.text;
            }
        }
        const std::size_t opened = opener_.opened.size() - openedBefore;
        if (rulesChosen_) {
            // The expectation is good for one event; left set, it would demand a help file of the
            // next one.
            rulesChosen_ = false;
            if (helpThere_) {
                // The count is tested first, so back() is reached only when a file was opened.
                if (opened != 1 || opener_.opened.back() != help_ || missingHelpShown)
                    return std::string("Rules did not open ") + help_ + " alone";
                ++figures_.helpOpened;
            } else if (opened != 0 || !missingHelpShown) {
                return "Rules without the help file did not say it is missing";
            }
        } else if (opened != 0 || missingHelpShown) {
            return "the help file was touched by another event";
        }
        // A won table can stay through many events, so the flag counts it once; it is cleared as
        // soon as the table no longer holds two cards.
        if (table.size() == 2 && deck.empty() && chainCount == 34 && !wonCounted_) {
            wonCounted_ = true;
            ++figures_.wins;
        }
        if (table.size() != 2) wonCounted_ = false;
        return {};
    }

    const std::uint32_t seed_;
    std::mt19937 events_;
    SeededRandom random_;
    const std::string help_;
    // Cards are checked while boxes are open as well, in the middle of events.
    std::string openFault_;
    // Runs inside an event, in the box's own loop, so it only notes the first fault and leaves the
    // reporting to Run. It uses openFault_, which is therefore declared before the closer.
    ModalBoxCloser closer_{[this](const SeenBox&) {
        if (openFault_.empty()) openFault_ = CardsFault();
    }};
    StandInOpener opener_;
    VictoryTicksHeldBack heldBack_;
    Figures figures_;
    // The back that must be marked before the soak has chosen one.
    int chosenBack_ = 6;
    bool rulesChosen_ = false;
    bool helpThere_ = false;
    bool wonCounted_ = false;
};

TEST(ClickSoak, RandomEventsKeepTheGameAndTheWindowConsistent) {
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("ORLENA_SOAK_SEED", kDefaultSeed));
    const long releases = FromEnvironment("ORLENA_SOAK_RELEASES", kDefaultReleases);
    Application->SetTitle(std::string(kTitle));
    // Form1 must be set before the soak is built, because its event filter reads the form's timers
    // at every timer event.
    Application->CreateForm(Form1);
    ASSERT_TRUE(ShowAndWait(*Form1));

    const auto start = std::chrono::steady_clock::now();
    ClickSoak soak(seed);
    const bool passed = soak.Run(releases);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const Figures& f = soak.figures();
    // Printed before the result is judged, so that a failed run reports its figures too.
    std::printf(
        "click soak, seed %u: %ld events in %.1f s: releases %ld left, %ld right, %ld middle; "
        "%ld menu commands; %ld near-won games laid out; ticks %ld fade, %ld shell, %ld salut; %ld "
        "games won, %ld lost; "
        "help opened %ld, missing %ld; %ld About boxes; most alive %zu sparks, %zu shells; peak "
        "resident %ld kB\n",
        seed, f.events, seconds, f.releases[0], f.releases[1], f.releases[2], f.menuCommands,
        f.nearWins, f.ticks[0], f.ticks[1], f.ticks[2], f.wins, f.lostBoxes, f.helpOpened,
        f.helpMissing, f.aboutBoxes, f.mostSparks, f.mostShells, PeakResidentKilobytes());
    Application->DestroyMainForm();
    // Judged last, so that the form is taken down after a failure as well.
    EXPECT_TRUE(passed);
}

}  // namespace
