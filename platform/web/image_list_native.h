#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_list.h"
#include "platform/web/picture.h"

// The card sheet at the ratio of the window that draws it, in device
// pixels, ready to be copied from. It follows the ratio: a new one brings
// the page's sheet drawn for it, or a drawn one fitted to it once, so that
// every card is then copied one to one. A ratio between the drawn scales
// is fitted from a larger sheet the page has, else from the one the shared
// rule picks (SheetScaleFor), which the page is asked for; until it comes,
// the nearest sheet at hand serves.
class TImageList::Native {
public:
    // A sheet drawn at `scale` (one of kSheetScales), given as RGBA rows,
    // which serves every ratio; `source` names it in the layer's Exception
    // when it cannot.
    Native(std::vector<std::uint32_t> rgba, int width, int height, double scale,
           const std::string& source);

    // The page's sheets, the one for `ratio` taken now, else any that the
    // page has (fitted until the right one comes): the start needs cards,
    // and the page's reason is in the Exception when it has none at all.
    // Nothing is fitted or asked for before the first PrepareFor.
    static std::unique_ptr<Native> FromPage(double ratio);

    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Makes the cards ready at `ratio`, choosing and fitting a sheet when
    // the ratio is new or the page has a new sheet.
    void PrepareFor(double ratio) const;
    // Copies image `index` at the ratio prepared last, with its top left
    // corner at device pixel (x, y) of `target`.
    void Draw(Picture& target, int x, int y, int index) const;

    // The sheet as the cards are copied from it now, for tests.
    const Picture& Cells() const { return *cells_; }

private:
    Native() = default;
    // The drawn sheet to fit `ratio` from, and its scale, asking the page
    // for a better one where it lacks it. There is always one: the sheet
    // of the start, or the one given.
    std::pair<const Picture*, double> SourceFor(double ratio) const;

    // Only for a sheet given from outside; the page's are in PageSheet.
    std::optional<Picture> given_;
    double givenScale_ = 1.0;
    mutable double ratio_ = 0.0;
    mutable int generation_ = -1;
    // The sheet the cards come from: a drawn one as it is, or `fitted_`.
    mutable const Picture* cells_ = nullptr;
    mutable Picture fitted_;
};
