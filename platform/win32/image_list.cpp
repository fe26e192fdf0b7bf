#include "platform/image_list.h"

#include <algorithm>
#include <string>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/image_list_native.h"
#include "resources/win32/resource_ids.h"

TImageList::Native::Native(const DecodedPicture& sheet, int scale, const std::string& source)
    : scale_(scale) {
    CheckSheetSize(sheet.width, sheet.height, scale, source);
    sheet_.Resize(sheet.width, sheet.height);
    std::copy(sheet.pixels.begin(), sheet.pixels.end(), sheet_.Row(0));
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromPng(const void* data, std::size_t size,
                                                                int scale,
                                                                const std::string& source) {
    const DecodedPicture sheet = DecodePng(data, size);
    if (!sheet.failure.empty()) {
        throw Exception(UnreadableSheetMessage(source, sheet.failure, scale));
    }
    return std::make_unique<Native>(sheet, scale, source);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromResource(int id, int scale,
                                                                     const std::string& source) {
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(id), RT_RCDATA);
    const HGLOBAL loaded = resource != nullptr ? LoadResource(program, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        throw Exception(UnreadableSheetMessage(source, "not among the program's resources", scale));
    }
    return FromPng(data, SizeofResource(program, resource), scale, source);
}

void TImageList::Native::Draw(HDC target, const RECT& area, int index) const {
    const TRect cell = SheetCell(index, scale_);
    const int cellLeft = cell.Left;
    const int cellTop = cell.Top;
    const int cellWidth = cell.Right - cell.Left;
    const int cellHeight = cell.Bottom - cell.Top;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width == cellWidth && height == cellHeight) {
        BitBlt(target, area.left, area.top, width, height, sheet_.Dc(), cellLeft, cellTop, SRCCOPY);
        return;
    }
    // Between the sheets' own scales: averaged, not by dropping pixel rows.
    const int previousMode = SetStretchBltMode(target, HALFTONE);
    POINT previousOrigin{};
    SetBrushOrgEx(target, 0, 0, &previousOrigin);
    StretchBlt(target, area.left, area.top, width, height, sheet_.Dc(), cellLeft, cellTop,
               cellWidth, cellHeight, SRCCOPY);
    SetBrushOrgEx(target, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(target, previousMode);
}

TColor TImageList::Native::SheetPixel(int x, int y) const {
    return sheet_.PixelAt(x, y);
}

TImageList::TImageList(double devicePixelRatio) {
    const int scale = SheetScaleFor(devicePixelRatio);
    native_ = scale == 2 ? Native::FromResource(ORLENA_IDR_CARD_SHEET_2X, 2, "cards@2x.png")
                         : Native::FromResource(ORLENA_IDR_CARD_SHEET, 1, "cards.png");
}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
