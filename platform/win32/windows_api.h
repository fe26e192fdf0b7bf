#pragma once

// The Windows headers as the win32 backend uses them; its sources include
// this instead of <windows.h>.
//
// Wide-character (W) functions only, no min/max macros, and declarations of
// Windows 7 and older only: what newer systems add is looked up at run time,
// so that the program still starts on Windows 7.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef WINVER
#define WINVER 0x0601
#endif

#include <windows.h>
// clang-format off
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

// The layer has a MessageBox of its own (TApplication::MessageBox) and its
// own MB_OK and IDOK, with the values Windows gives them; the backend calls
// ::MessageBoxW by name.
#undef MessageBox
#undef MB_OK
#undef IDOK

// Sent by Windows 10 1703 on before WM_DPICHANGED; newer than the headers'
// Windows 7 declarations.
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif
