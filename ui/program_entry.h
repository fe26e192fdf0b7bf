#pragma once

#include <functional>

class TApplication;

// The program's steps once the application object exists: initialise it,
// give it the title, create the main form with `createMainForm` and run the
// message loop. An Exception or an allocation failure that escapes any step
// is shown in the exception box and ends the run. Returns the exit code,
// which is 0 in every case.
int RunProgram(TApplication& application, const std::function<void()>& createMainForm);
