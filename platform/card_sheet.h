#pragma once

#include <string>

#include "platform/rect.h"

// What both backends know of the card sheet behind TImageList: which sheet
// suits a screen, where an image lies on it, and the errors for a sheet that
// cannot serve.

// The sheet's scale for a screen of this device pixel ratio: 1 or 2.
int SheetScaleFor(double devicePixelRatio);

// The cell of image `index` in pixels of the sheet at `scale`; throws the
// layer's Exception for an index that names no image.
TRect SheetCell(int index, int scale);

// Throws the layer's Exception unless a `width` x `height` picture is the
// sheet at `scale`; `source` names it.
void CheckSheetSize(int width, int height, int scale, const std::string& source);

// The message for a sheet that could not be read from `source`, and why.
std::string UnreadableSheetMessage(const std::string& source, const std::string& reason, int scale);
