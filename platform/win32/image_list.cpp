/*
 * Turns PNG card sheets, from memory or from the program's RCDATA resources, into cells that GDI
 * copies to a window. A sheet that cannot be found or decoded ends in an Exception naming its
 * source and scale, and a decoded one goes through the size check before it becomes SheetPixels.
 * The cache in Native holds the sheets: PrepareFor settles the ratio, and Draw and SheetPixel then
 * read the cells of that ratio.
 */
#include "platform/image_list.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/image_list_native.h"
#include "resources/win32/resource_ids.h"

namespace {

// The scales compare exactly because each of these values has an exact binary form. A scale not
// listed, 1.0 included, gets the base sheet.
int SheetResource(double scale) {
    if (scale == 1.25) return ORLENA_IDR_CARD_SHEET_1_25X;
    if (scale == 1.5) return ORLENA_IDR_CARD_SHEET_1_5X;
    if (scale == 1.75) return ORLENA_IDR_CARD_SHEET_1_75X;
    if (scale == 2.0) return ORLENA_IDR_CARD_SHEET_2X;
    if (scale == 3.0) return ORLENA_IDR_CARD_SHEET_3X;
    return ORLENA_IDR_CARD_SHEET;
}

// Takes the picture by value so that its pixel buffer is moved into the result instead of copied.
SheetPixels Checked(DecodedPicture sheet, double scale, const std::string& source) {
    CheckSheetSize(sheet.width, sheet.height, scale, source);
    return SheetPixels{sheet.width, sheet.height, std::move(sheet.pixels)};
}

DecodedPicture DecodedResource(int id, double scale, const std::string& source) {
    // Each step runs only if the one before it succeeded, so a failure in any of them arrives at
    // the single null test below. Resource memory belongs to the loaded module and needs no
    // release.
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(id), RT_RCDATA);
    const HGLOBAL loaded = resource != nullptr ? LoadResource(program, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        throw Exception(UnreadableSheetMessage(source, "его нет среди ресурсов программы", scale));
    }
    DecodedPicture sheet = DecodePng(data, SizeofResource(program, resource));
    if (!sheet.failure.empty()) {
        throw Exception(UnreadableSheetMessage(source, sheet.failure, scale));
    }
    return sheet;
}

}  // namespace

SheetPixels GdiSheetPictures::Embedded(double scale) {
    const std::string source = SheetFileName(scale);
    return Checked(DecodedResource(SheetResource(scale), scale, source), scale, source);
}

void GdiSheetPictures::Copy(BackBuffer& cells, const SheetPixels& drawn) {
    cells.Resize(drawn.width, drawn.height);
    cells.FinishGdiDrawing();
    // One run starting at row 0 fills the whole picture, which relies on the rows lying one after
    // another without padding. Resize has to come first, so that the destination has the sheet's
    // dimensions.
    std::copy(drawn.pixels.begin(), drawn.pixels.end(), cells.Row(0));
}

TImageList::Native::Native(const DecodedPicture& sheet, double scale, const std::string& source)
    : sheet_(Checked(sheet, scale, source), scale) {}

std::unique_ptr<TImageList::Native> TImageList::Native::FromPng(const void* data, std::size_t size,
                                                                double scale,
                                                                const std::string& source) {
    const DecodedPicture sheet = DecodePng(data, size);
    if (!sheet.failure.empty()) {
        throw Exception(UnreadableSheetMessage(source, sheet.failure, scale));
    }
    return std::make_unique<Native>(sheet, scale, source);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromResource(int id, double scale,
                                                                     const std::string& source) {
    return std::make_unique<Native>(DecodedResource(id, scale, source), scale, source);
}

std::unique_ptr<TImageList::Native> TImageList::Native::Embedded(double ratio) {
    // The default constructor is private, out of reach of make_unique, hence the plain new.
    std::unique_ptr<Native> sheet(new Native());
    sheet->PrepareFor(ratio);
    return sheet;
}

SIZE TImageList::Native::PrepareFor(double ratio) const {
    sheet_.PrepareFor(ratio);
    // The size follows the ratio the cache reports after preparing, not the argument, so it agrees
    // with the cells Draw copies.
    return SIZE{CardWidthAt(sheet_.Ratio()), CardHeightAt(sheet_.Ratio())};
}

void TImageList::Native::Draw(HDC target, int left, int top, int index) const {
    const TRect cell = SheetCell(index, sheet_.Ratio());
    BitBlt(target, left, top, cell.Right - cell.Left, cell.Bottom - cell.Top,
           sheet_.CellsAtRatio().Dc(), cell.Left, cell.Top, SRCCOPY);
}

TColor TImageList::Native::SheetPixel(int x, int y) const {
    return sheet_.CellsAtRatio().PixelAt(x, y);
}

TImageList::TImageList(double devicePixelRatio) : native_(Native::Embedded(devicePixelRatio)) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

// Native is a complete type here, as the unique_ptr needs in order to delete it.
TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
