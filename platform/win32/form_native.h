#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/accessible_table.h"
#include "platform/first_paint_report.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/paint_cycle.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/native_window.h"
#include "platform/win32/program_icons.h"
#include "platform/win32/windows_api.h"

// A child control on a form's client area that lays itself out again when
// the client size or the DPI changes (the status bar).
class ClientControl {
public:
    virtual void LayOut() = 0;

protected:
    ~ClientControl() = default;
};

// Registers the class of form windows, with the program's icon.
void RegisterFormWindowClass();

// The window behind a TForm: a fixed-size top-level window whose client area
// is exactly the form's client size in logical pixels at the window's DPI,
// with the menu bar outside it.
//
// Its picture lives in a back buffer at device resolution. A paint (a
// WM_PAINT from the system, or RepaintNow) fills the buffer with the form
// colour, runs OnPaint drawing into it and shows it. Drawing with the
// canvas outside a paint goes into the same buffer; what it changed is shown
// by FlushImmediateDrawing, which a posted message runs once the current
// message has been handled. Labels are drawn over the picture as it goes to
// the screen, like controls lying on it; the status bar is a child window.
class TForm::Native final : public NativeWindow<TForm::Native> {
public:
    explicit Native(TForm& form);
    ~Native();

    UINT Dpi() const { return dpi_; }
    int ToDevice(int logical) const;

    // Sizes the window for the form's client size, the DPI and the menu bar.
    void UpdateWindowSize();
    // The outer size of the window for its client size at `dpi`.
    SIZE OuterSizeAt(UINT dpi) const;

    // The device context the canvas draws with; `area` (device pixels) is
    // what the drawing changes.
    HDC DrawingDc(const RECT& area);
    const BackBuffer& Picture() const { return picture_; }
    BackBuffer& Picture() { return picture_; }
    // Asks for a paint.
    void Invalidate();
    // Paints now and shows the result; nothing while the window is hidden.
    void RepaintNow();
    // Shows what drawing outside a paint changed since the last flush.
    void FlushImmediateDrawing();
    // True while drawing outside a paint would be for nobody: the window is
    // minimised. The canvas then draws nothing.
    bool Dormant() const;
    // How many times a picture went to the screen, for tests.
    int PresentedFrames() const { return presentedFrames_; }

    void SetMenu(HMENU menu, TMainMenu::Native* commands);
    void AddControl(ClientControl& control);
    void RemoveControl(ClientControl& control);
    void AddLabel(TLabel::Native& label);
    void RemoveLabel(TLabel::Native& label);
    // The accessible table that assistive technology finds as the client
    // area (OBJID_CLIENT), or nullptr for the window's standard one.
    void SetAccessibleTable(TAccessibleTable::Native* table) { accessibleTable_ = table; }
    TAccessibleTable::Native* AccessibleTable() const { return accessibleTable_; }
    // Runs `task` from the message loop once the current message has been
    // handled, as an event of the window.
    void RunSoon(std::function<void()> task);
    // Shows or hides focus cues by the window's UI state, as Windows does
    // for its own controls.
    void SetFocusCuesShown(bool shown);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void PaintWhole();
    void OnMouseDown(TMouseButton button, LPARAM position);
    void OnMouseUp(TMouseButton button, LPARAM position, WPARAM buttonsDown);
    bool OnKeyDown(WPARAM virtualKey, LPARAM flags);
    void RunTasks();
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void ResizeWindow(int width, int height);
    void OnClose();

    void RenderFrame();
    // Puts `area` of the picture on the screen with the labels over it.
    void Present(const RECT& area);
    void ReportFirstPaint();
    bool LabelTakesClick(int x, int y) const;
    RECT ClientDeviceRect() const;

    TForm& form_;
    UINT dpi_;
    // The outer size asked for last, which may exceed the screen.
    SIZE outerSize_{};
    BackBuffer picture_;
    // Where the picture and the labels are put together on their way out.
    BackBuffer composition_;
    PaintCycle cycle_;
    RECT immediateArea_{};
    bool flushPosted_ = false;
    FirstPaintReport firstPaint_;
    int presentedFrames_ = 0;
    bool minimised_ = false;
    ProgramIcons icons_;
    TMainMenu::Native* menuCommands_ = nullptr;
    std::vector<ClientControl*> controls_;
    std::vector<TLabel::Native*> labels_;
    TAccessibleTable::Native* accessibleTable_ = nullptr;
    std::deque<std::function<void()>> tasks_;
};
