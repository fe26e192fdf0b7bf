#include <string>

#include "game/rules.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/document_opener.h"
#include "platform/files.h"
#include "ui/form1.h"
#include "ui/window_texts.h"

namespace {

void SayTheRulesDidNotOpen() {
    ShowMessage(std::string(kHelpNotOpenedText));
}

// The rules as web pages in the desktop's browser, or, failing that, a word
// of why the rules did not open.
void OpenHelpPages(const std::string& folder) {
    const std::string pages = folder + std::string(kHelpPagesIndex);
    DocumentOpener& opener = CurrentDocumentOpener();
    if (!FileExists(pages) || !opener.HasViewer(pages)) {
        SayTheRulesDidNotOpen();
        return;
    }
    opener.Open(pages, SayTheRulesDidNotOpen);
}

}  // namespace

void TForm1::mnu_New_GameClick() {
    // The new deal's pile has the focus from its first paint on.
    Keyboard.NewGameChosen();
    NewGame(*this);
    Keyboard.ShowTableToScreenReaders();
}

void TForm1::mnu_ExitClick() {
    Application->Terminate();
}

void TForm1::mnuShirt1Click() {
    // The number must be within 1..7, or SetBack throws.
    SetBack(1);
}
void TForm1::mnuShirt2Click() {
    SetBack(2);
}
void TForm1::mnuShirt3Click() {
    SetBack(3);
}
void TForm1::mnuShirt4Click() {
    SetBack(4);
}
void TForm1::mnuShirt5Click() {
    SetBack(5);
}
void TForm1::mnuShirt6Click() {
    SetBack(6);
}
void TForm1::mnuShirt7Click() {
    SetBack(7);
}

// The help file opens in its viewer; where the desktop has none, or the
// viewer does not start, the same rules open as web pages. The game goes on
// meanwhile: a failure can be reported after the command has returned.
void TForm1::mnu_RulesClick() {
    const std::string folder = ApplicationFolder() + "/";
    const std::string path = folder + std::string(kHelpFileName);
    if (!FileExists(path)) {
        ShowMessage(std::string(kHelpMissingText));
        return;
    }
    DocumentOpener& opener = CurrentDocumentOpener();
    if (!opener.HasViewer(path)) {
        OpenHelpPages(folder);
        return;
    }
    opener.Open(path, [folder] { OpenHelpPages(folder); });
}

void TForm1::mnu_AboutClick() {
    Application->MessageBox(kAboutText, std::string(kAboutCaption), MB_OK);
}
