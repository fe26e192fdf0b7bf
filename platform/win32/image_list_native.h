#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/color.h"
#include "platform/card_sheet.h"
#include "platform/card_sheet_cache.h"
#include "platform/image_list.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/png_decoder.h"
#include "platform/win32/windows_api.h"

// The card sheets as plain pixels, and the one in use in a picture of its
// own ready to be copied from.
struct GdiSheetPictures {
    using Drawn = SheetPixels;
    using Cells = BackBuffer;
    static SheetPixels Embedded(double scale);
    static void Copy(BackBuffer& cells, const SheetPixels& drawn);
    static void Fit(BackBuffer& cells, const SheetPixels& drawn, double scale, double ratio) {
        Copy(cells, FitSheet(drawn, scale, ratio));
    }
};

// The card sheet at the device pixel ratio of the window that draws it.
class TImageList::Native {
public:
    // A sheet drawn at `scale` (one of kSheetScales), which serves every
    // ratio; `source` names it in error messages.
    Native(const DecodedPicture& sheet, double scale, const std::string& source);

    // Decodes a PNG sheet; the layer's Exception says why it could not.
    static std::unique_ptr<Native> FromPng(const void* data, std::size_t size, double scale,
                                           const std::string& source);
    // The sheet embedded in the executable as the RCDATA resource `id`.
    static std::unique_ptr<Native> FromResource(int id, double scale, const std::string& source);
    // The sheets embedded in the executable, the one for `ratio` loaded now
    // and the others when a ratio asks for them.
    static std::unique_ptr<Native> Embedded(double ratio);

    // Makes the cards ready at `ratio`, loading or fitting a sheet when the
    // ratio is new; returns the size of a card in device pixels.
    SIZE PrepareFor(double ratio) const;
    // Copies image `index` at the ratio prepared last, with its top left
    // corner at (left, top) of `target`, in device pixels.
    void Draw(HDC target, int left, int top, int index) const;

    // The sheet as the cards are copied from it, for tests.
    int SheetWidth() const { return sheet_.CellsAtRatio().Width(); }
    int SheetHeight() const { return sheet_.CellsAtRatio().Height(); }
    TColor SheetPixel(int x, int y) const;

private:
    Native() = default;

    CardSheetCache<GdiSheetPictures> sheet_;
};
