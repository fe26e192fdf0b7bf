#pragma once

#include "platform/canvas.h"

// The canvas keeps no state of its own on the web: it draws straight into
// the form's picture.
class TCanvas::Native {};
