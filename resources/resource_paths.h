#pragma once

#include <QString>

// Where orlena_resources puts the program's embedded pictures.

// The card image sheet drawn at `scale` (one of kSheetScales): 4 x 11 cells
// of 71 x 96 times the scale.
QString CardSheetPath(double scale);

// The program icon as square PNGs of these sizes (32 is the window's own), and as SVG.
inline constexpr int kIconSizes[] = {32, 48, 64, 128, 256};
inline constexpr char kIconSvgPath[] = ":/icons/orlena.svg";
// The sizes an installed web app asks for; these PNGs go to the web site
// only, not into the program.
inline constexpr int kWebIconSizes[] = {192, 512};

// ":/icons/orlena-<size>.png" for each of kIconSizes.
QString IconPath(int size);
