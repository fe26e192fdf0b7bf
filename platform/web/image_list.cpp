#include "platform/image_list.h"

#include <cstring>
#include <string>
#include <utility>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/rect.h"
#include "platform/web/image_list_native.h"
#include "platform/web/page.h"
#include "platform/web/picture_scale.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// The page runs the program on one thread: its failure reason needs no
// thread-local storage, which needs atomics in WebAssembly.
#define STBI_NO_THREAD_LOCALS
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace {

// Why the page has no sheet for `scale`.
std::string SheetProblem(int scale) {
    std::string reason(256, '\0');
    const int length = orlena_sheet_problem(scale, reason.data(), static_cast<int>(reason.size()));
    reason.resize(static_cast<std::size_t>(length) < reason.size() ? length : reason.size() - 1);
    return reason.empty() ? "the page has not loaded it" : reason;
}

}  // namespace

TImageList::Native::Native(const std::vector<std::uint8_t>& png, int scale,
                           const std::string& source)
    : scale_(scale) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                            &height, &channels, 4);
    if (pixels == nullptr) {
        throw Exception(UnreadableSheetMessage(source, stbi_failure_reason(), scale));
    }
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
    std::memcpy(rows.data(), pixels, rows.size() * sizeof(std::uint32_t));
    stbi_image_free(pixels);
    *this = Native(std::move(rows), width, height, scale, source);
}

TImageList::Native::Native(std::vector<std::uint32_t> rgba, int width, int height, int scale,
                           const std::string& source)
    : scale_(scale) {
    CheckSheetSize(width, height, scale, source);
    // Opaque, as the sheet is drawn: a plain copy onto the table.
    for (std::uint32_t& pixel : rgba) pixel |= 0xFF000000u;
    sheet_.Adopt(std::move(rgba), width, height);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromPage(int scale) {
    int width = 0;
    int height = 0;
    if (orlena_sheet_decoded(scale, &width, &height) != 0) {
        CheckSheetSize(width, height, scale, SheetFileName(scale));
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * height);
        orlena_sheet_copy_pixels(scale, rgba.data());
        return std::make_unique<Native>(std::move(rgba), width, height, scale,
                                        SheetFileName(scale));
    }
    const int size = orlena_sheet_size(scale);
    if (size <= 0) {
        throw Exception(UnreadableSheetMessage(SheetFileName(scale), SheetProblem(scale), scale));
    }
    std::vector<std::uint8_t> png(static_cast<std::size_t>(size));
    orlena_sheet_copy(scale, png.data());
    return std::make_unique<Native>(png, scale, SheetFileName(scale));
}

const TImageList::Native* TImageList::Native::SheetFor(int scale) const {
    if (scale == scale_) return this;
    if (other_ && other_->scale_ == scale) return other_.get();
    if (orlena_sheet_size(scale) <= 0) return nullptr;
    try {
        other_ = FromPage(scale);
    } catch (const Exception&) {
        // The sheet of its own still serves, resampled.
        return nullptr;
    }
    return other_.get();
}

void TImageList::Native::Draw(Picture& target, int x, int y, int targetScale, int index) const {
    if (const Native* sheet = SheetFor(targetScale); sheet != nullptr && sheet != this) {
        sheet->Draw(target, x, y, targetScale, index);
        return;
    }
    const TRect cell = SheetCell(index, scale_);
    if (targetScale == scale_) {
        target.Copy(sheet_, cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top, x,
                    y);
        return;
    }
    // Another scale than the sheet's: each target pixel takes the sheet's
    // pixel under its top left corner.
    Picture cellPicture;
    const int width = kImageWidth * targetScale;
    const int height = kImageHeight * targetScale;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pixels[static_cast<std::size_t>(row) * width + column] = sheet_.Pixel(
                cell.Left + column * scale_ / targetScale, cell.Top + row * scale_ / targetScale);
        }
    }
    cellPicture.Adopt(std::move(pixels), width, height);
    target.Copy(cellPicture, 0, 0, width, height, x, y);
}

TImageList::TImageList(double devicePixelRatio)
    : TImageList(Native::FromPage(PictureScaleFor(devicePixelRatio))) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
