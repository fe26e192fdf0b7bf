#include "ui/program_entry.h"

#include <new>
#include <string>

#include "platform/application.h"
#include "platform/exception.h"
#include "ui/window_texts.h"

int RunProgram(TApplication& application, const std::function<void()>& createMainForm) {
    try {
        application.Initialize();
        application.SetTitle(std::string(kTitle));
        createMainForm();
        application.Run();
    } catch (const Exception& error) {
        application.ShowException(error);
    } catch (const std::bad_alloc& error) {
        // As in the event handlers: a failed allocation while the window is
        // built is reported, not left to end the program with a crash.
        application.ShowException(error);
    }
    return 0;
}
