#pragma once

#include <string>

#include "platform/label.h"
#include "platform/rect.h"

class TForm;

// The page's label: an element over the canvas, which keeps the clicks made
// on it from the table while it is visible.
class TLabel::Native {
public:
    explicit Native(TForm& owner) : form(owner) {}

    TForm& form;
    std::string caption;
    TRect bounds;
    bool transparent = false;
    bool visible = true;
};
