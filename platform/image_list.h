#pragma once

#include <memory>

#include "platform/card_size.h"

// The card image set: 43 images of 71 x 96 logical pixels (faces 0..35,
// backs 36..42) cut from one sheet of 4 x 11 cells, image n in column n % 4
// and row n / 4. Sheets drawn at 1, 1.25, 1.5, 1.75, 2 and 3 times the size
// serve screens of those device pixel ratios, and the set follows the ratio
// of the window it is drawn on, so cards stay crisp at each while every
// position stays that of the 71 x 96 layout (see card_sheet.h).
class TImageList {
public:
    static constexpr int kImageWidth = kCardWidth;
    static constexpr int kImageHeight = kCardHeight;
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 11;

    // The decoded sheet, defined by the backend.
    class Native;

    // Loads the embedded sheet that suits a screen of this device pixel
    // ratio; another ratio brings its own sheet when it first draws.
    explicit TImageList(double devicePixelRatio);
    // Uses a sheet the backend has loaded already.
    explicit TImageList(std::unique_ptr<Native> sheet);
    ~TImageList();
    TImageList(TImageList&&) noexcept;
    TImageList& operator=(TImageList&&) noexcept;

    // The canvas draws image n from here; indexes outside 0..42 are an error.
    const Native& GetNative() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};
