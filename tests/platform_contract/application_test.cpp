/*
 * Checks the life of the application object: creating and destroying the main form, running and
 * ending the event loop, and showing message boxes and escaped exceptions. The tests share the
 * global Application, so the fixture resets the probe's state before each test and destroys the
 * main form after it. Run blocks, so whatever is to happen during it is queued with RunSoon or set
 * on a timer beforehand. A ModalBoxCloser must be alive before a box opens, since the box blocks
 * its caller until it is closed.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "modal_box_closer.h"
#include "platform/dialogs.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "platform/timer.h"
#include "window_test_support.h"

namespace {

constexpr char kTitle[] = "Пасьянс \"Орлены Вей\"";

// A main form that notes, while its constructor runs, where the reference
// given to CreateForm points, and can be told to fail.
class ProbeForm : public TForm {
public:
    // Points at the caller's pointer, not at a form. It must be set before a ProbeForm is
    // constructed, because the constructor reads through it.
    static inline ProbeForm** reference = nullptr;
    static inline bool referenceWasSet = false;
    static inline bool fail = false;

    explicit ProbeForm(TApplication& owner) : TForm(owner) {
        // Noted before the throw, while CreateForm has not yet returned. The comparison holds only
        // if the pointer was filled in ahead of the constructor.
        referenceWasSet = *reference == this;
        if (fail) throw Exception("no window today");
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        ProbeForm::reference = &form;
        // Static members outlive a test, so values from the one before would still be here.
        ProbeForm::referenceWasSet = false;
        ProbeForm::fail = false;
        Application->SetTitle(kTitle);
    }
    // Runs after a failed assertion too. The member `form` still exists at this point, which
    // matters because destroying the main form writes null to it.
    ~ApplicationTest() override { Application->DestroyMainForm(); }

    ProbeForm* form = nullptr;
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeTheConstructorRuns) {
    Application->CreateForm(form);
    EXPECT_TRUE(ProbeForm::referenceWasSet);
    EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(ApplicationTest, AFailedConstructionClearsTheReferenceAndLeavesNoMainForm) {
    ProbeForm::fail = true;
    EXPECT_THROW(Application->CreateForm(form), Exception);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationTest, TerminateAndClosingTheWindowBothEndTheRunAndLeaveTheLoopUsable) {
    // The first round ends the run with Terminate, the second by closing the window. The second
    // also shows that a new form can run after Terminate.
    for (const bool closeWindow : {false, true}) {
        Application->CreateForm(form);
        RunSoon([&] {
            if (closeWindow) {
                AskToCloseAsTheWindowSystemDoes(*form);
            } else {
                Application->Terminate();
            }
        });
        Application->Run();
        EXPECT_TRUE(Application->Terminated()) << closeWindow;
        Application->DestroyMainForm();
    }
    // Nothing of the ended run is left to end the next loop: a box still
    // waits to be closed.
    ModalBoxCloser closer;
    // A quit request left over from the runs above would end the box's own loop before the closer
    // had seen the box, and the count would be 0.
    Application->MessageBox("still here", "caption", MB_OK);
    EXPECT_EQ(closer.boxes().size(), 1u);
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndTerminateBeforeRunEndsItAtOnce) {
    Application->CreateForm(form);
    bool shownInRun = false;
    RunSoon([&] {
        shownInRun = form->Visible();
        Application->Terminate();
    });
    Application->Run();
    EXPECT_TRUE(shownInRun);
    Application->DestroyMainForm();

    Application->CreateForm(form);
    // Terminate comes before Run here, so there is no loop yet for it to end; Run has to notice
    // the request itself.
    Application->Terminate();
    Application->Run();
    EXPECT_FALSE(form->Visible()) << "Run returned without showing the form";
}

TEST_F(ApplicationTest, DestroyingTheMainFormHidesItRunsOnDestroyOnceAndClearsTheReference) {
    Application->CreateForm(form);
    form->Show();
    int destroys = 0;
    bool hiddenFirst = false;
    form->OnDestroy = [&] {
        ++destroys;
        // Read inside the handler, as the form is gone once DestroyMainForm returns.
        hiddenFirst = !form->Visible();
    };
    Application->DestroyMainForm();
    // The second call finds no main form and must not run OnDestroy again, so the count stays at
    // 1.
    Application->DestroyMainForm();
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(form, nullptr);
}

TEST_F(ApplicationTest, AnExceptionEscapingAHandlerIsShownAndTheLoopGoesOn) {
    struct Case {
        std::function<void()> raise;
        std::string message;
    };
    // An Exception is shown with its own text, while bad_alloc gets a fixed message in the
    // program's language.
    const Case cases[] = {
        {[] { throw Exception("Это сбой."); }, "Это сбой."},
        {[] { throw std::bad_alloc(); }, "Недостаточно памяти."},
    };
    for (const Case& c : cases) {
        Application->CreateForm(form);
        TTimer timer;
        timer.SetInterval(10);
        int ticks = 0;
        timer.OnTimer = [&] {
            // The count goes up before the throw, so only the first tick raises. Ticks 2 and 3 can
            // come only if the loop survived the exception, and the third stops the timer and ends
            // the run.
            if (++ticks == 1) c.raise();
            if (ticks == 3) {
                timer.SetEnabled(false);
                Application->Terminate();
            }
        };
        ModalBoxCloser closer;
        Application->Run();

        EXPECT_EQ(ticks, 3) << "the loop went on after the box";
        ASSERT_EQ(closer.boxes().size(), 1u);
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, kTitle);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, SeenIcon::Error);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_TRUE(box.okButton);
        EXPECT_EQ(box.owner, SeenOwner::MainForm) << "the box belongs to the shown main form";
        Application->DestroyMainForm();
    }
}

TEST_F(ApplicationTest, MessageBoxesHaveOneOkButtonAndNoIcon) {
    Application->CreateForm(form);
    ModalBoxCloser closer;
    // The line breaks, tabs and trailing space are there to show that the text reaches the box
    // unaltered.
    EXPECT_EQ(Application->MessageBox("Текст\n\n\t\t конец ", "Заголовок", MB_OK), IDOK);
    ShowMessage("Файл не найден.");

    ASSERT_EQ(closer.boxes().size(), 2u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "Заголовок");
    EXPECT_EQ(box.text, "Текст\n\n\t\t конец ");
    const SeenBox& message = closer.boxes()[1];
    EXPECT_EQ(message.caption, kTitle) << "ShowMessage shows the title";
    EXPECT_EQ(message.text, "Файл не найден.");
    EXPECT_EQ(message.owner, SeenOwner::None) << "ShowMessage belongs to no window";
    // Centred on the screen, give or take the rounding of the halves.
    const int middle = (message.bounds.Left + message.bounds.Right) / 2;
    // On a screen 1920 wide, a box from 809 to 1110 has its middle at 1919 / 2 = 959, one off from
    // 960.
    EXPECT_LE(std::abs(middle - ScreenWidth() / 2), 1);
    for (const SeenBox& seen : closer.boxes()) {
        EXPECT_EQ(seen.icon, SeenIcon::None);
        EXPECT_EQ(seen.buttonCount, 1);
        EXPECT_TRUE(seen.okButton);
    }
}

TEST_F(ApplicationTest, MessageBoxRefusesFlagsOtherThanOk) {
    ModalBoxCloser closer;
    EXPECT_THROW(Application->MessageBox("text", "caption", 0x10), Exception);
    // Gives a box that was opened in spite of the exception time to appear and be noted, so that
    // the empty list means something.
    SettleEvents();
    EXPECT_TRUE(closer.boxes().empty());
}

}  // namespace
