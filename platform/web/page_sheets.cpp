/*
 * Turns the pixels the page has decoded into opaque pictures and keeps them by scale. A lookup
 * goes to the map first and to the page only on a miss, so each sheet crosses over once. The
 * generation counter is separate from the map: it moves when the page reports a change, and a
 * caller that remembers the old number knows to look again.
 */
#include "platform/web/page_sheets.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/web/page.h"

namespace {

// The page names a sheet by its scale in hundredths.
int Hundredths(double scale) {
    // Rounded because a product may fall just short: 1.15 * 100 gives 114.99999999999999, which a
    // plain cast would turn into 114, another key.
    return static_cast<int>(std::lround(scale * 100));
}

std::map<int, Picture>& Taken() {
    static std::map<int, Picture> taken;
    return taken;
}

int generation = 0;

// The page's sheet as the browser decoded it; false when the page has none
// (not yet, or not one the browser could decode).
bool TakeFromPage(double scale, Picture& sheet) {
    const int hundredths = Hundredths(scale);
    int width = 0;
    int height = 0;
    if (orlena_sheet_decoded(hundredths, &width, &height) != 0) {
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) *
                                        static_cast<std::size_t>(height));
        orlena_sheet_take_pixels(hundredths, rgba.data());
        sheet = SheetFromPixels(std::move(rgba), width, height, scale, PageSheetFileName(scale));
        return true;
    }
    return false;
}

}  // namespace

Picture SheetFromPixels(std::vector<std::uint32_t> rgba, int width, int height, double scale,
                        const std::string& source) {
    // Checked first, so that a picture of the wrong size is never adopted.
    CheckSheetSize(width, height, scale, source);
    // Opaque, as the sheet is drawn: a plain copy onto the table.
    for (std::uint32_t& pixel : rgba) pixel |= 0xFF000000u;
    Picture sheet;
    sheet.Adopt(std::move(rgba), width, height);
    return sheet;
}

std::string PageSheetFileName(double scale) {
    const std::string png = SheetFileName(scale);
    return png.substr(0, png.rfind('.')) + ".webp";
}

const Picture* PageSheet(double scale) {
    std::map<int, Picture>& taken = Taken();
    const int hundredths = Hundredths(scale);
    if (const auto found = taken.find(hundredths); found != taken.end()) return &found->second;
    Picture sheet;
    // A miss is not remembered, so a later call asks the page again.
    if (!TakeFromPage(scale, sheet)) return nullptr;
    // Map nodes stay where they are when others are added, and none is erased here, so the pointer
    // handed out stays good.
    return &taken.emplace(hundredths, std::move(sheet)).first->second;
}

std::string PageSheetProblem(double scale) {
    std::string reason(256, '\0');
    const int length =
        orlena_sheet_problem(Hundredths(scale), reason.data(), static_cast<int>(reason.size()));
    // A length that does not fit is cut to the buffer less its last byte: 300 leaves 255
    // characters.
    reason.resize(static_cast<std::size_t>(length) < reason.size() ? length : reason.size() - 1);
    return reason.empty() ? "страница его не загрузила" : reason;
}

void RequestPageSheet(double scale) {
    orlena_sheet_request(Hundredths(scale));
}

int PageSheetsGeneration() {
    return generation;
}

void PageSheetsChanged() {
    ++generation;
}
