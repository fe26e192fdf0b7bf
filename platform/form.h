#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/color.h"
#include "platform/canvas.h"
#include "platform/key.h"

class TApplication;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Where a form goes when it is first shown: where it was put, or the middle
// of the desktop's primary display, wherever that lies (the middle of the
// area of all displays would put the window across two of them).
enum class TPosition { poDesigned, poDesktopCenter };

// A top-level window of a fixed size: a menu bar over a client area of
// exactly ClientWidth x ClientHeight pixels. It can be minimised, but not
// resized or maximised.
//
// The client area keeps its picture in an image of its own. A paint (from
// Repaint or asked for by the window system) fills the image with Color, runs
// OnPaint drawing into it and puts it on the screen. Drawing with the Canvas
// outside a paint goes into the same image and reaches the screen without
// OnPaint. Child controls (status bar, labels) lie on top of the picture.
class TForm {
public:
    // A new form: a client area of this size in the light grey of buttons
    // and dialogs.
    static constexpr int kInitialClientWidth = 320;
    static constexpr int kInitialClientHeight = 240;
    static constexpr TColor kButtonFaceColor = 0xF0F0F0;

    explicit TForm(TApplication& owner);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    // A size below zero is an empty client area.
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    // The outer size: frame, caption bar and menu bar included. The window
    // system's frame is known only once the window has been shown.
    int Width() const;
    int Height() const;

    // The outer window's top left corner on the desktop.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // The colour of the client area behind whatever OnPaint draws; a change
    // repaints the client area.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Every paint is composed off the screen whatever this says; the flag is
    // kept as the form's setting.
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

    // Paints the client area before returning; does nothing while the
    // window is not shown.
    void Repaint();
    TCanvas& Canvas() { return canvas_; }
    // Shows what the canvas drew outside a paint now, rather than once the
    // current event has been handled.
    void FlushCanvas();

    // Device pixels per client pixel of the screen the window is on.
    double PixelRatio() const;

    // Whether the window shows where the keyboard focus is. The program
    // draws its own focus cue and tells the window system, which keeps the
    // state where it has a convention for it (Windows' keyboard cues).
    bool KeyboardCues() const { return keyboardCues_; }
    void SetKeyboardCues(bool shown);

    void Show();
    bool Visible() const;
    // Asks the window to close, as its close button does.
    void Close();

    // Runs once, when the form's destruction begins and before any
    // destructor: the window is hidden, then OnDestroy runs. The owner of the
    // form calls it.
    void BeforeDestruction();

    std::function<void()> OnPaint;
    // A mouse button was pressed or released; x, y in client coordinates.
    // A touch or a pen comes as the left button.
    std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
    std::function<void(TMouseButton button, int x, int y)> OnMouseUp;
    // One of the keys of TKey was pressed while the client area has the
    // keyboard focus, which it takes when the window is shown and gets back
    // when a box or a menu of the window closes.
    std::function<void(TKey key)> OnKeyDown;
    // The keyboard came to the client area by a key of the window's focus
    // order (the page's Tab, where the client area is one stop of several),
    // as a key of its own would bring it.
    std::function<void()> OnKeyboardFocus;
    std::function<void()> OnDestroy;
    // The screen the window is shown on has changed: a page's viewport
    // resized or turned. Desktop windows never hear it.
    std::function<void()> OnScreenChange;

    // The window system's window behind the form, defined by the backend:
    // the layer's controls live on it, and the backend's tests look into it.
    class Native;
    Native& GetNative() const { return *native_; }

    // The window system asks the window to close (its close button, the
    // system menu, a window manager): a main form ends the message loop.
    void CloseRequested();

private:
    void SetClientSize(int width, int height);

    // Defined by the backend: gives the client area the form's client size;
    // asks for a paint of the client area; moves the window to the middle of
    // the primary display; puts the window on the screen and takes it off;
    // keeps the window system's own keyboard-cue state, where it has one.
    void ResizeClient();
    void InvalidateClient();
    void CentreOnScreen();
    void ShowOnScreen();
    void HideWindow();
    void ShowKeyboardCues(bool shown);

    TApplication& owner_;
    // Before the backend's window, which takes its first size from them.
    int clientWidth_ = kInitialClientWidth;
    int clientHeight_ = kInitialClientHeight;
    std::unique_ptr<Native> native_;
    TCanvas canvas_;
    TColor color_ = kButtonFaceColor;
    TPosition position_ = TPosition::poDesigned;
    bool doubleBuffered_ = false;
    bool keyboardCues_ = false;
    bool shownBefore_ = false;
    bool destructionBegun_ = false;
};
