#pragma once

#include <memory>
#include <string>

#include "platform/rect.h"

class TForm;

// A status bar over the bottom rows of the client area, across its full
// width. Its panels lie side by side from the left edge, each as wide as
// its Width, except the last, which runs to the right edge.
class TStatusBar {
public:
    static constexpr int kHeight = 19;

    explicit TStatusBar(TForm& owner);
    ~TStatusBar();
    TStatusBar(const TStatusBar&) = delete;
    TStatusBar& operator=(const TStatusBar&) = delete;

    void AddPanel(int width);
    int PanelCount() const;
    // Panels are numbered from 0; another number is an error.
    std::string PanelText(int panel) const;
    void SetPanelText(int panel, const std::string& text);
    // A panel's text as a screen reader reads it, where that differs from
    // the text shown (a word spaced out for looks is read as the word).
    std::string PanelAccessibleText(int panel) const;
    void SetPanelText(int panel, const std::string& text, const std::string& accessibleText);
    // In client coordinates; right and bottom lie just outside.
    TRect PanelRect(int panel) const;
    TRect BoundsRect() const;

    // The window system's status bar, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};
