#include "platform/application.h"
#include "ui/form1.h"
#include "ui/program_entry.h"

// The program takes nothing from its command line and ends with 0 whatever
// happened, also when no display can be opened.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    return RunProgram(application, [&application] { application.CreateForm(Form1); });
}
