#pragma once

#include <utility>

#include "platform/card_sheet.h"

// The card sheet at the device pixel ratio it was last made ready for. It
// follows the ratio: a new one brings the sheet drawn for it, or the nearest
// drawn one fitted to it once, so that every card is then copied one to one.
//
// `Pictures` is the backend's side:
//   Drawn, a sheet as read, kept for one given from outside;
//   Cells, the sheet the cards are copied from;
//   static Drawn Embedded(double scale), the embedded sheet drawn at `scale`;
//   static void Copy(Cells&, const Drawn&), the cells as drawn;
//   static void Fit(Cells&, const Drawn&, double scale, double ratio), the
//   cells of a sheet drawn at `scale` fitted to `ratio`.
template <typename Pictures>
class CardSheetCache {
public:
    using Drawn = typename Pictures::Drawn;
    using Cells = typename Pictures::Cells;

    // The embedded sheets, read when a ratio first asks for them.
    CardSheetCache() = default;
    // A sheet drawn at `scale` (one of kSheetScales), which serves every ratio.
    CardSheetCache(Drawn given, double scale) : given_(std::move(given)), hasGiven_(true) {
        Use(given_, scale, scale);
    }

    void PrepareFor(double ratio) const {
        if (ratio == ratio_) return;
        if (hasGiven_) {
            Use(given_, scale_, ratio);
        } else {
            const double scale = SheetScaleFor(ratio);
            Use(Pictures::Embedded(scale), scale, ratio);
        }
    }

    // The ratio made ready last, and the cells at it.
    double Ratio() const { return ratio_; }
    const Cells& CellsAtRatio() const { return cells_; }

private:
    void Use(const Drawn& drawn, double scale, double ratio) const {
        if (SameCardSize(scale, ratio)) {
            Pictures::Copy(cells_, drawn);
        } else {
            Pictures::Fit(cells_, drawn, scale, ratio);
        }
        scale_ = scale;
        ratio_ = ratio;
    }

    Drawn given_{};
    bool hasGiven_ = false;
    mutable double scale_ = 1.0;
    mutable double ratio_ = 0.0;
    mutable Cells cells_;
};
