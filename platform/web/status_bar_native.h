#pragma once

#include <string>
#include <vector>

#include "platform/status_bar.h"

class TForm;

// The page's status bar: a row of panels docked at the bottom of the form's
// client area, over the canvas.
class TStatusBar::Native {
public:
    explicit Native(TForm& owner) : form(owner) {}

    TForm& form;
    std::vector<int> widths;
    std::vector<std::string> texts;
    // The texts as screen readers read them.
    std::vector<std::string> accessibleTexts;
};
