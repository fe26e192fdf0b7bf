#pragma once

#include <memory>
#include <string>
#include <vector>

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
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Panels are numbered from 0; another number is an error.
    const std::string& PanelText(int panel) const;
    void SetPanelText(int panel, const std::string& text);
    // A panel's text as a screen reader reads it, where that differs from
    // the text shown (a word spaced out for looks is read as the word).
    const std::string& PanelAccessibleText(int panel) const;
    void SetPanelText(int panel, const std::string& text, const std::string& accessibleText);
    // In client coordinates; right and bottom lie just outside. The last
    // panel ends at the bar's right edge, or is empty where the panels
    // before it reach past that edge.
    TRect PanelRect(int panel) const;
    TRect BoundsRect() const;

    TForm& Owner() const { return owner_; }

    // The window system's status bar, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    struct Panel {
        int width;
        std::string text;
        std::string accessibleText;
    };
    // What changed of a panel's texts.
    struct TextChange {
        bool shown;
        bool read;
    };

    void CheckPanel(int panel) const;

    // Defined by the backend: the panels were laid out anew, as one was
    // added; panel `panel`'s texts changed as `change` says.
    void ShowPanels();
    void ShowPanelText(int panel, TextChange change);

    TForm& owner_;
    std::vector<Panel> panels_;
    std::unique_ptr<Native> native_;
};
