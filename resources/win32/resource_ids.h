#pragma once

// Identifiers of the resources embedded in the Windows executable, shared by
// orlena.rc and the code that loads them.

// The program icon; the lowest-numbered icon is the one Explorer shows.
#define ORLENA_IDI_PROGRAM 1

// The card sheets as PNG files: 4 x 11 cells of 71 x 96, and the same drawn
// at 1.25, 1.5, 1.75, 2 and 3 times the size.
#define ORLENA_IDR_CARD_SHEET 101
#define ORLENA_IDR_CARD_SHEET_2X 102
#define ORLENA_IDR_CARD_SHEET_1_25X 103
#define ORLENA_IDR_CARD_SHEET_1_5X 104
#define ORLENA_IDR_CARD_SHEET_1_75X 105
#define ORLENA_IDR_CARD_SHEET_3X 106
