#pragma once

#include <functional>
#include <string>

#include "game/color.h"
#include "pixel_grid.h"
#include "platform/form.h"
#include "platform/key.h"
#include "platform/menu.h"

// What the window tests need of the window system, stated once for every
// backend; each backend's test support defines it with its own means. Points
// and pixels are in client coordinates of the form, as the layer counts them.

// Handles events until `done` holds; true if it did. It returns as soon as
// `done` holds: the hang guard only keeps a broken test from hanging, and is
// far beyond what a loaded machine or a sanitizer build needs.
bool ProcessEventsUntil(const std::function<bool()>& done);

// Lets everything already asked for happen: posted events, the paints they
// cause and the events those post in turn.
void SettleEvents();

// Runs `step` from the event loop once it runs, such as from Application->Run.
void RunSoon(std::function<void()> step);

// Shows the form and waits until its window is on the screen and painted.
bool ShowAndWait(TForm& form);

// The client area of a shown form as it is on the screen now: what has been
// handed to the window system, not a fresh paint. Controls on the client
// area (the status bar, labels) are part of it.
PixelGrid GrabScreen(const TForm& form);
inline TColor ScreenPixel(const TForm& form, int x, int y) {
    return GrabScreen(form).At(x, y);
}

// The form's own picture of its client area as it is now, without the
// controls that lie on it.
PixelGrid GrabPicture(const TForm& form);
inline TColor PicturePixel(const TForm& form, int x, int y) {
    return GrabPicture(form).At(x, y);
}

// The form's own picture in device pixels, as many as the screen's device
// pixel ratio gives its client area.
PixelGrid GrabDevicePicture(const TForm& form);

// Mouse actions at a point of a shown form's client area, delivered by the
// window system as a player's are, so that the control under the point gets
// them. Each returns once the window has handled them.
void PressAt(const TForm& form, TMouseButton button, int x, int y);
void ReleaseAt(const TForm& form, TMouseButton button, int x, int y);
void ClickAt(const TForm& form, TMouseButton button, int x, int y);

// Presses and releases `key`, alone, as the keyboard does: the window system
// delivers it to the shown form, whose client area has the keyboard focus.
// Returns once the window has handled it.
void PressKey(const TForm& form, TKey key);

// Presses and releases the key of `shortCut`, alone, as the keyboard does,
// in the shown form's window; returns once the window has handled it.
void PressShortCut(const TForm& form, TShortCut shortCut);

// The shortcut that the window system's menu shows beside the item's
// caption, as the platform names the key; empty when it shows none.
std::string ShownShortCut(const TMenuItem& item);

// Whether the shown form's client area has the keyboard focus.
bool ClientAreaHasKeyboardFocus(const TForm& form);

// Chooses the item of the form's menu as a player does, through the window
// system's menu; returns once its OnClick has run.
void Choose(const TForm& form, const TMenuItem& item);

// Asks the form's window to close as its close button or a window manager
// does, through the window system.
void AskToCloseAsTheWindowSystemDoes(const TForm& form);

// A paint of the whole client area that the window system asks for, as when
// the window has been uncovered; it has run when this returns.
void PaintAsTheWindowSystemAsks(const TForm& form);

// Minimises the shown form's window as its minimise button does, and
// restores it as the taskbar does; each returns once the window has taken
// the change.
void MinimizeWindow(const TForm& form);
void RestoreWindow(const TForm& form);

// How many times the form's picture has been handed to the window system.
int PresentedFrames(const TForm& form);

// The top left corner of the desktop, the area that covers all displays.
int DesktopLeft();
int DesktopTop();
