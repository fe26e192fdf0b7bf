#pragma once

#include "game/color.h"
#include "platform/font.h"

// The main window as it is designed, before its constructor adapts it.

inline constexpr char kLayoutCaption[] = "Form1";
inline constexpr int kLayoutClientWidth = 697;
inline constexpr int kLayoutClientHeight = 438;
inline constexpr int kLayoutLeft = 371;
inline constexpr int kLayoutTop = 234;

// Four status panels of 150; the last one runs to the right edge.
inline constexpr int kStatusPanelCount = 4;
inline constexpr int kStatusPanelWidth = 150;

// The victory label over the upper right part of the row.
inline constexpr int kWinLabelLeft = 288;
inline constexpr int kWinLabelTop = 16;
inline constexpr int kWinLabelWidth = 357;
inline constexpr int kWinLabelHeight = 75;
inline const TFont kWinLabelFont{"Arial", 64, true, clYellow};
// On an upright table: centred across it, over the middle grid rows, which
// a won row leaves empty.
inline constexpr int kPortraitWinLabelLeft = 59;
inline constexpr int kPortraitWinLabelTop = 260;

// The card back of a fresh start.
inline constexpr int kStartCardBack = 6;
