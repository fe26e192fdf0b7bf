#pragma once

#include <memory>

// The card image set: 43 images of 71 x 96 logical pixels (faces 0..35,
// backs 36..42) cut from one sheet of 4 x 11 cells, image n in column n % 4
// and row n / 4. A sheet drawn at twice the size serves screens with a
// device pixel ratio above 1, so cards stay crisp there while every
// position stays that of the 71 x 96 layout.
class TImageList {
public:
    static constexpr int kImageWidth = 71;
    static constexpr int kImageHeight = 96;
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 11;

    // The decoded sheet, defined by the backend.
    class Native;

    // Loads the embedded sheet that suits a screen of this device pixel ratio.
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
