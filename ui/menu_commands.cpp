/*
 * Carries out the commands of the window's menu: new game, exit, card backs, rules and about box.
 * ConnectHandlers ties each method to the OnClick of its item.
 */
#include <string>

#include "game/rules.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/document_opener.h"
#include "platform/files.h"
#include "ui/form1.h"
#include "ui/window_texts.h"

void TForm1::mnu_New_GameClick() {
    // The new deal's pile has the focus from its first paint on.
    Focus.ToPile();
    NewGame(*this);
    // Has to follow NewGame, so that screen readers get the new cards and not the old ones.
    ShowTableToScreenReaders();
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

void TForm1::mnu_RulesClick() {
    // Built from the application's folder, so the help file is found whatever the working
    // directory is.
    const std::string path = ApplicationFolder() + "/" + std::string(kHelpFileName);
    if (FileExists(path)) {
        CurrentDocumentOpener().Open(path);
    } else {
        ShowMessage(std::string(kHelpMissingText));
    }
}

void TForm1::mnu_AboutClick() {
    Application->MessageBox(kAboutText, std::string(kAboutCaption), MB_OK);
}
