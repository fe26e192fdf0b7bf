#include "platform/application.h"
#include "ui/display_failure_report.h"
#include "ui/form1.h"
#include "ui/program_entry.h"

// The program takes nothing from its command line (Qt's own options aside)
// and ends with 0 whatever happened, also when no display can be opened.
int main(int argc, char** argv) {
    DisplayFailureReport displayFailure;
    TApplication application(argc, argv);
    displayFailure.End();
    return RunProgram(application, [&application] { application.CreateForm(Form1); });
}
