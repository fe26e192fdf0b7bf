// Needs winmm.dll, a DLL outside the allowed list: the import check must
// refuse this program.
#include <windows.h>  // declares timeGetTime through mmsystem.h

int main() {
    return timeGetTime() == 0 ? 1 : 0;
}
