#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/picture.h"

// A sheet drawn at `scale` from RGBA rows, checked for the sheet's size and
// made opaque; the layer's Exception names it `source`.
Picture SheetFromPixels(std::vector<std::uint32_t> rgba, int width, int height, double scale,
                        const std::string& source);

// The site's file of the sheet drawn at `scale`: the desktop's PNG as
// lossless WebP (cards.webp, cards@1.25x.webp, ...).
std::string PageSheetFileName(double scale);

// The card sheets the page has fetched, each drawn at one of kSheetScales.
// A sheet is taken from the page the first time the program needs it (the
// page then lets go of its copy) and kept here for the rest of the run,
// decoded, so that a ratio that comes back finds it at once.

// The sheet drawn at `scale`, taken from the page if need be; nullptr when
// the page has none (yet), or none the browser could decode. Throws the
// layer's Exception for a picture that is not of the sheet's size.
const Picture* PageSheet(double scale);

// Why the page has no sheet drawn at `scale`, for the message of a start
// without cards.
std::string PageSheetProblem(double scale);

// Asks the page to fetch the sheet drawn at `scale`; the page says when it
// has arrived, and PageSheetsGeneration changes then.
void RequestPageSheet(double scale);

// Changes whenever the page has a sheet it did not have before.
int PageSheetsGeneration();
void PageSheetsChanged();
