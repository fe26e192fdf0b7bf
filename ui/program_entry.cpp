#include "ui/program_entry.h"

#include <new>
#include <string>

#include "platform/application.h"
#include "platform/exception.h"
#include "ui/window_texts.h"

namespace {

// The name of the program's desktop entry and AppStream component
// (packaging/).
constexpr char kDesktopId[] = "io.github.orlena.Orlena";

}  // namespace

int RunProgram(TApplication& application, const std::function<void()>& createMainForm) {
    try {
        application.Initialize();
        application.SetTitle(std::string(kTitle));
        application.SetDesktopId(kDesktopId);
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
