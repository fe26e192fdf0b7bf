#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>

#include "game/game_state.h"
#include "modal_box_closer.h"
#include "platform/application.h"
#include "qt_native.h"
#include "ui/form1.h"
#include "ui/table_geometry.h"
#include "ui/window_texts.h"
#include "window_test_support.h"

// One session of the real main window, run under valgrind on a real X server
// by valgrind_test.sh: start-up, a few moves and commands, a won game whose
// fade and fireworks run on the real timers, Exit and the window's
// destruction.
namespace {

// Generous: under valgrind every tick and paint is many times slower.
constexpr int kPatienceMs = 120000;
constexpr int kFireworksWatchMs = 2000;

void ClickAtMiddle(const TRect& rect) {
    ClickAt(*Form1, TMouseButton::mbLeft, (rect.Left + rect.Right) / 2,
            (rect.Top + rect.Bottom) / 2);
}

TEST(ValgrindSession, StartPlayWinWatchTheFireworksAndExit) {
    Application->SetTitle(std::string(kTitle));
    Application->CreateForm(Form1);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*Form1), kPatienceMs));
    ModalBoxCloser closer;

    for (int draw = 0; draw < 3; ++draw) ClickAtMiddle(kDeckRect);
    ClickAt(*Form1, TMouseButton::mbRight, 400, 300);
    ClickAtMiddle(CardRect(1));
    Choose(*Form1, Form1->mnuShirt3);
    Choose(*Form1, Form1->mnu_About);
    EXPECT_EQ(table.size() + deck.size() + static_cast<std::size_t>(chainCount), 36u);

    // The game's last removal: the outer cards share suit 0.
    deck.clear();
    table = {Card(0, 0), Card(1, 5), Card(0, 3)};
    chainCount = kCardCount - 3;
    ClickAtMiddle(CardRect(1));
    ASSERT_EQ(Form1->StatusBar.PanelText(3), " П о б е д а !!!");

    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->SalutTimer.Running(); }, kPatienceMs))
        << "the fade ends in fireworks";
    QTest::qWait(kFireworksWatchMs);
    EXPECT_FALSE(Form1->Fireworks.shells().empty() && Form1->Fireworks.particles().empty());

    QTimer::singleShot(0, [] { Choose(*Form1, Form1->mnu_Exit); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    Application->DestroyMainForm();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(closer.boxes().size(), 1u) << "only the About box";
}

}  // namespace
