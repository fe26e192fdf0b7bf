/*
 * Drives the shared Application through creating a main form, running and ending its message loop,
 * and showing boxes. Run blocks until the loop ends, so a test first hands its next step to Soon
 * or to a TTimer, and that step runs inside the loop and ends it. A ModalBoxCloser made before a
 * box opens keeps what the box showed for the checks that follow. Application outlives the single
 * test, so the fixture sets the title anew and destroys the main form afterwards.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "message_pump.h"
#include "modal_box_closer.h"
#include "platform/dialogs.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "win32_native.h"

namespace {

constexpr char kTitle[] = "Пасьянс \"Орлены Вей\"";

// A main form that notes, while its constructor runs, where the reference
// given to CreateForm points, and can be told to fail.
class ProbeForm : public TForm {
public:
    // Static, because CreateForm is given only the variable to fill and the constructor only the
    // application, which leaves no argument to carry this.
    static inline ProbeForm** reference = nullptr;
    static inline bool referenceWasSet = false;
    static inline bool fail = false;

    explicit ProbeForm(TApplication& owner) : TForm(owner) {
        // True only if the new object's address was stored before its constructor ran; assigning
        // the result of a finished `new` would come too late.
        referenceWasSet = *reference == this;
        if (fail) throw Exception("no window today");
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        ProbeForm::reference = &form;
        ProbeForm::referenceWasSet = false;
        ProbeForm::fail = false;
        Application->SetTitle(kTitle);
    }
    // Also runs when the test has destroyed its form already or never got one, so DestroyMainForm
    // has to accept having no main form.
    ~ApplicationTest() override { Application->DestroyMainForm(); }

    // Runs `step` from the message loop once it runs.
    static void Soon(std::function<void()> step) {
        // Holds one step at a time: a second call before the first step has run would replace it.
        // Steps capture the test's locals by reference, so they must run before the test returns.
        pending_ = std::move(step);
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RunPending);
    }

    ProbeForm* form = nullptr;

private:
    static void CALLBACK RunPending(HWND, UINT, UINT_PTR id, DWORD) {
        // Windows timers repeat, so this one is stopped before the step, which may run messages
        // itself and would otherwise be entered again. Windows chose the id, as the timer has no
        // window.
        KillTimer(nullptr, id);
        pending_();
    }

    static inline std::function<void()> pending_;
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

TEST_F(ApplicationTest, TerminateAndClosingTheWindowBothEndTheRunAndLeaveNoQuitBehind) {
    for (const bool closeWindow : {false, true}) {
        Application->CreateForm(form);
        Soon([&] {
            if (closeWindow) {
                // As the close button or a window manager asks.
                PostMessageW(WindowOf(*form), WM_CLOSE, 0, 0);
            } else {
                Application->Terminate();
            }
        });
        Application->Run();
        EXPECT_TRUE(Application->Terminated()) << closeWindow;
        Application->DestroyMainForm();
    }
    // No WM_QUIT is left for the next loop: a box still waits to be closed.
    ModalBoxCloser closer;
    Application->MessageBox("still here", "caption", MB_OK);
    EXPECT_EQ(closer.boxes().size(), 1u);
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndTerminateBeforeRunEndsItAtOnce) {
    Application->CreateForm(form);
    bool shownInRun = false;
    Soon([&] {
        shownInRun = form->Visible();
        Application->Terminate();
    });
    Application->Run();
    EXPECT_TRUE(shownInRun);
    Application->DestroyMainForm();

    Application->CreateForm(form);
    // Terminate follows CreateForm here, so Run must not clear the request on entry: no step is
    // waiting to end a loop that did start.
    Application->Terminate();
    Application->Run();
    EXPECT_FALSE(form->Visible()) << "Run returned without showing the form";
}

TEST_F(ApplicationTest, AnExceptionEscapingAHandlerIsShownAndTheLoopGoesOn) {
    struct Case {
        std::function<void()> raise;
        std::string message;
    };
    // The first text is the exception's own. What std::bad_alloc says is up to the C++ library, so
    // a fixed text is expected for it.
    const Case cases[] = {
        {[] { throw Exception("Это сбой."); }, "Это сбой."},
        {[] { throw std::bad_alloc(); }, "Out of memory."},
    };
    for (const Case& c : cases) {
        Application->CreateForm(form);
        TTimer timer;
        timer.SetInterval(10);
        int ticks = 0;
        timer.OnTimer = [&] {
            // Tick 1 throws, and ticks 2 and 3 need messages to be served after that. Tick 3
            // disables the timer before Terminate, so the count stays at exactly 3.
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
        EXPECT_TRUE(box.icon) << "the error icon";
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(box.owner, WindowOf(*form)) << "the box belongs to the shown main form";
        Application->DestroyMainForm();
    }
}

TEST_F(ApplicationTest, MessageBoxesHaveOneOkButtonAndNoIcon) {
    Application->CreateForm(form);
    ModalBoxCloser closer;
    // The line breaks, tabs and trailing blank must reach the box unchanged. The call returns once
    // its box is closed, so the two boxes are noted in the order of the calls.
    EXPECT_EQ(Application->MessageBox("Текст\n\n\t\t конец ", "Заголовок", MB_OK), IDOK);
    ShowMessage("Файл не найден.");

    ASSERT_EQ(closer.boxes().size(), 2u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "Заголовок");
    EXPECT_EQ(box.text, "Текст\n\n\t\t конец ");
    const SeenBox& message = closer.boxes()[1];
    EXPECT_EQ(message.caption, kTitle) << "ShowMessage shows the title";
    EXPECT_EQ(message.text, "Файл не найден.");
    EXPECT_EQ(message.owner, nullptr) << "ShowMessage belongs to no window";
    // Centred on the screen, give or take the rounding of the halves.
    const int middle = (message.bounds.left + message.bounds.right) / 2;
    // A box 301 wide on a screen of 1024 runs from 361 to 662, and its middle comes out as 511
    // against 512.
    EXPECT_LE(std::abs(middle - GetSystemMetrics(SM_CXSCREEN) / 2), 1);
    for (const SeenBox& seen : closer.boxes()) {
        EXPECT_FALSE(seen.icon);
        EXPECT_EQ(seen.buttonCount, 1);
    }
}

TEST_F(ApplicationTest, MessageBoxRefusesFlagsOtherThanOk) {
    ModalBoxCloser closer;
    EXPECT_THROW(Application->MessageBox("text", "caption", 0x10), Exception);
    SettleMessages();
    EXPECT_TRUE(closer.boxes().empty());
}

}  // namespace
