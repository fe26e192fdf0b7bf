#include "platform/application.h"
#include "platform/exception.h"
#include "ui/form1.h"
#include "ui/window_texts.h"

// The program takes nothing from its command line (Qt's own options aside)
// and ends with 0 whatever happened.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(std::string(kTitle));
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
