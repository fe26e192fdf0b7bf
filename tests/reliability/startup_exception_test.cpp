/*
 * Runs the program's entry once for each kind of failure, raised while the main window is being
 * built, and checks how it ends. The failing random source throws inside CreateForm, RunProgram is
 * expected to turn that into one error box and exit code 0, and the closer's callback notes any
 * other window visible meanwhile.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "failing_seams.h"
#include "game/game_state.h"
#include "modal_box_closer.h"
#include "platform/application.h"
#include "ui/form1.h"
#include "ui/program_entry.h"

namespace {

// The program's entry with the real main window, whose first deal fails.
TEST(ProgramEntryTest, AFailureWhileTheWindowIsBuiltIsShownAndTheProgramEndsWithZero) {
    for (const Failure& failure : Failures()) {
        // The constructor's last step deals the first game; its shuffle fails.
        FailingRandom random(failure.raise, 100);
        // Declared before the closer, whose callback holds a reference to it.
        QStringList windowsShown;
        ModalBoxCloser closer([&](const SeenBox&) {
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget != QApplication::activeModalWidget())
                    windowsShown << widget->windowTitle();
            }
        });

        const int exitCode = RunProgram(*Application, [] { Application->CreateForm(Form1); });

        EXPECT_EQ(exitCode, 0) << failure.kind;
        // Draws 1 to 100 pass and draw 101 throws, so this proves the building got that far.
        EXPECT_TRUE(random.failed()) << failure.kind;
        EXPECT_EQ(Form1, nullptr) << failure.kind;
        EXPECT_EQ(Application->MainForm(), nullptr) << failure.kind;
        ASSERT_EQ(closer.boxes().size(), 1u) << failure.kind;
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, "Пасьянс \"Орлены Вей\"");
        EXPECT_EQ(box.text, failure.shown);
        EXPECT_EQ(box.icon, SeenIcon::Error);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_TRUE(box.okButton);
        EXPECT_TRUE(windowsShown.isEmpty())
            << "no window besides the box: " << windowsShown.join(", ").toStdString();
    }
    // A failed deal may leave cards in these globals, which outlive the test.
    deck.clear();
    table.clear();
    chainCount = 0;
}

}  // namespace
