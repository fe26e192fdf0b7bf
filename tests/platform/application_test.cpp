#include "platform/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <new>
#include <string>

#include "modal_box_closer.h"
#include "platform/dialogs.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace {

// A main form that notes, while its constructor runs, where the reference
// given to CreateForm points, and can be told to fail.
class ProbeForm : public TForm {
public:
    static inline ProbeForm** reference = nullptr;
    static inline bool referenceWasSet = false;
    static inline bool fail = false;

    explicit ProbeForm(TApplication& owner) : TForm(owner) {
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
        Application->SetTitle("Пасьянс \"Орлены Вей\"");
    }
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

TEST_F(ApplicationTest, TerminateAndClosingTheWindowBothEndTheRun) {
    for (const bool closeWindow : {false, true}) {
        Application->CreateForm(form);
        QTimer::singleShot(0, [&] {
            if (closeWindow) {
                form->Close();
            } else {
                Application->Terminate();
            }
        });
        Application->Run();
        EXPECT_TRUE(Application->Terminated()) << closeWindow;
        Application->DestroyMainForm();
    }
}

TEST_F(ApplicationTest, DestroyingTheMainFormHidesItRunsOnDestroyOnceAndClearsTheReference) {
    Application->CreateForm(form);
    form->Show();
    int destroys = 0;
    bool hiddenFirst = false;
    form->OnDestroy = [&] {
        ++destroys;
        hiddenFirst = !form->Visible();
    };
    Application->DestroyMainForm();
    Application->DestroyMainForm();
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(form, nullptr);
}

TEST_F(ApplicationTest, AnExceptionEscapingAHandlerIsShownAndTheLoopGoesOn) {
    struct Case {
        std::function<void()> raise;
        QString message;
    };
    const Case cases[] = {
        {[] { throw Exception("Это сбой."); }, "Это сбой."},
        {[] { throw std::bad_alloc(); }, "Out of memory."},
    };
    for (const Case& c : cases) {
        Application->CreateForm(form);
        TTimer timer;
        timer.SetInterval(1);
        int ticks = 0;
        timer.OnTimer = [&] {
            if (++ticks == 1) c.raise();
            if (ticks == 3) Application->Terminate();
        };
        ModalBoxCloser closer;
        Application->Run();

        EXPECT_EQ(ticks, 3) << "the loop went on after the box";
        ASSERT_EQ(closer.boxes().size(), 1u);
        const SeenBox& box = closer.boxes()[0];
        EXPECT_EQ(box.caption, "Пасьянс \"Орлены Вей\"");
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        Application->DestroyMainForm();
    }
}

TEST_F(ApplicationTest, AnExceptionFromAnyOtherEventIsShownWhereQtDispatchesIt) {
    class Thrower : public QObject {
    public:
        bool event(QEvent*) override { throw Exception("from an event"); }
    } thrower;
    ModalBoxCloser closer;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(closer.boxes().size(), 1u);
    EXPECT_EQ(closer.boxes()[0].text, "from an event");
}

TEST_F(ApplicationTest, MessageBoxesHaveOneOkButtonAndNoIcon) {
    ModalBoxCloser closer;
    EXPECT_EQ(Application->MessageBox("Текст\n\n\t\t конец ", "Заголовок", MB_OK), IDOK);
    ShowMessage("Файл не найден.");

    ASSERT_EQ(closer.boxes().size(), 2u);
    const SeenBox& box = closer.boxes()[0];
    EXPECT_EQ(box.caption, "Заголовок");
    EXPECT_EQ(box.text, "Текст\n\n\t\t конец ");
    const SeenBox& message = closer.boxes()[1];
    EXPECT_EQ(message.caption, "Пасьянс \"Орлены Вей\"") << "ShowMessage shows the title";
    EXPECT_EQ(message.text, "Файл не найден.");
    for (const SeenBox& seen : closer.boxes()) {
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_EQ(seen.buttonCount, 1);
    }
}

TEST_F(ApplicationTest, MessageBoxRefusesFlagsOtherThanOk) {
    ModalBoxCloser closer;
    EXPECT_THROW(Application->MessageBox("text", "caption", 0x10), Exception);
    EXPECT_TRUE(closer.boxes().empty());
}

}  // namespace
