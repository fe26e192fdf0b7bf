#include "platform/image_list.h"

#include <cmath>
#include <utility>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/rect.h"
#include "platform/web/image_list_native.h"
#include "platform/web/page_sheets.h"

namespace {

// `drawn`, the sheet drawn at `scale`, resampled to the card size of
// `ratio`. FitSheet averages each colour byte on its own, so the picture's
// RGBA pixels go through it as they are.
Picture Fitted(const Picture& drawn, double scale, double ratio) {
    SheetPixels pixels{drawn.Width(), drawn.Height(), {}};
    pixels.pixels.assign(drawn.Pixels(),
                         drawn.Pixels() + static_cast<std::size_t>(drawn.Width()) * drawn.Height());
    SheetPixels fitted = FitSheet(pixels, scale, ratio);
    for (std::uint32_t& pixel : fitted.pixels) pixel |= 0xFF000000u;
    Picture sheet;
    sheet.Adopt(std::move(fitted.pixels), fitted.width, fitted.height);
    return sheet;
}

// The page's sheet drawn at `scale`, if it has one that serves: one that
// arrives broken after the start leaves the others to serve.
const Picture* Available(double scale) {
    try {
        return PageSheet(scale);
    } catch (const Exception&) {
        return nullptr;
    }
}

}  // namespace

TImageList::Native::Native(std::vector<std::uint32_t> rgba, int width, int height, double scale,
                           const std::string& source)
    : given_(SheetFromPixels(std::move(rgba), width, height, scale, source)), givenScale_(scale) {
    PrepareFor(scale);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromPage(double ratio) {
    // The sheet for this ratio, or else any the page has (offline, the one
    // kept from an earlier visit), fitted until the right one comes.
    const double scale = SheetScaleFor(ratio);
    bool any = PageSheet(scale) != nullptr;
    for (const double other : kSheetScales) any = any || Available(other) != nullptr;
    if (!any) {
        throw Exception(
            UnreadableSheetMessage(PageSheetFileName(scale), PageSheetProblem(scale), scale));
    }
    // The cards are made ready at the ratio they are first drawn at: a
    // window is built hidden, at a ratio it leaves once it is shown and
    // placed, and a sheet asked for that one would be fetched for nothing.
    return std::unique_ptr<Native>(new Native());
}

std::pair<const Picture*, double> TImageList::Native::SourceFor(double ratio) const {
    if (given_) return {&*given_, givenScale_};
    const double wanted = SheetScaleFor(ratio);
    if (const Picture* sheet = Available(wanted)) return {sheet, wanted};
    // A ratio between the drawn sizes is fitted as well from any larger
    // sheet at hand as from the next one.
    const bool between = !SameCardSize(wanted, ratio);
    if (between) {
        for (const double scale : kSheetScales) {
            if (scale <= ratio) continue;
            if (const Picture* sheet = Available(scale)) return {sheet, scale};
        }
    }
    RequestPageSheet(wanted);
    // Until it comes, the sheet nearest the ratio serves, fitted.
    std::pair<const Picture*, double> nearest{nullptr, 0.0};
    for (const double scale : kSheetScales) {
        const Picture* sheet = Available(scale);
        if (sheet == nullptr) continue;
        if (nearest.first == nullptr ||
            std::abs(scale - ratio) < std::abs(nearest.second - ratio)) {
            nearest = {sheet, scale};
        }
    }
    return nearest;
}

void TImageList::Native::PrepareFor(double ratio) const {
    if (ratio == ratio_ && (given_ || generation_ == PageSheetsGeneration())) return;
    ratio_ = ratio;
    generation_ = PageSheetsGeneration();
    const auto [drawn, scale] = SourceFor(ratio);
    if (SameCardSize(scale, ratio)) {
        cells_ = drawn;
        fitted_ = Picture();
    } else {
        fitted_ = Fitted(*drawn, scale, ratio);
        cells_ = &fitted_;
    }
}

void TImageList::Native::Draw(Picture& target, int x, int y, int index) const {
    const TRect cell = SheetCell(index, ratio_);
    target.Copy(*cells_, cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top, x, y);
}

TImageList::TImageList(double devicePixelRatio) : native_(Native::FromPage(devicePixelRatio)) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
