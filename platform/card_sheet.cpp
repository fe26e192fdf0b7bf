/*
 * Locates card pictures in sheets drawn at a few fixed scales and resamples a whole sheet to the
 * card size of a given pixel ratio. SheetScaleFor picks the drawn scale, SheetCell finds a picture
 * within it, and FitSheet passes the pictures one by one through FitCell, which averages source
 * pixels by the area they cover. The size check and the message for an unreadable sheet both state
 * the size that the scale requires.
 */
#include "platform/card_sheet.h"

#include <algorithm>

#include "game/card.h"
#include "platform/exception.h"
#include "platform/image_list.h"

namespace {

int SheetWidth(double scale) {
    return CardWidthAt(scale) * TImageList::kSheetColumns;
}

int SheetHeight(double scale) {
    return CardHeightAt(scale) * TImageList::kSheetRows;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Weighted sums of the red, green and blue of some pixels.
struct Channels {
    double red = 0;
    double green = 0;
    double blue = 0;

    void Add(std::uint32_t pixel, double weight) {
        red += weight * static_cast<double>((pixel >> 16) & 0xFF);
        green += weight * static_cast<double>((pixel >> 8) & 0xFF);
        blue += weight * static_cast<double>(pixel & 0xFF);
    }
    // `total` is the sum of the weights added, so the division turns the sums into averages. The
    // clamp keeps a rounding error from spilling into the neighbouring channel, and the top byte
    // of the result is 0.
    std::uint32_t Pixel(double total) const {
        const auto channel = [total](double sum) {
            return static_cast<std::uint32_t>(std::clamp(std::lround(sum / total), 0L, 255L));
        };
        return channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
};

// Pixel `target` of a line of `targetLength` pixels that spans the same
// length as `sourceLength` source pixels, `at(i)` being source pixel i: the
// source pixels it covers, each weighted by how much of it it covers.
template <typename At>
std::uint32_t AreaAverage(int target, int targetLength, int sourceLength, At at) {
    // With 3 source pixels and 2 target pixels the step is 1.5: target 0 takes pixel 0 with weight
    // 1 and pixel 1 with 0.5, target 1 takes pixel 1 with 0.5 and pixel 2 with 1. The weights add
    // up to the step, which is why it serves as the total.
    const double step = static_cast<double>(sourceLength) / targetLength;
    const double begin = target * step;
    const double end = begin + step;
    Channels sum;
    // The test against sourceLength matters when rounding puts `end` slightly past the last source
    // pixel.
    for (int i = static_cast<int>(begin); i < sourceLength && i < end; ++i) {
        const double weight = std::min<double>(end, i + 1) - std::max<double>(begin, i);
        if (weight > 0) sum.Add(at(i), weight);
    }
    return sum.Pixel(step);
}

// `cell` of `drawn` resampled to `width` x `height`, written at (left, top) of `fitted`.
void FitCell(const SheetPixels& drawn, const TRect& cell, int left, int top, int width, int height,
             SheetPixels& fitted) {
    const int sourceWidth = cell.Right - cell.Left;
    const int sourceHeight = cell.Bottom - cell.Top;
    // Across first, then down: rows of the target's width, the source's height.
    SheetPixels across{width, sourceHeight,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(width * sourceHeight))};
    for (int y = 0; y < sourceHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            across.pixels[static_cast<std::size_t>(y * width + x)] =
                AreaAverage(x, width, sourceWidth,
                            [&](int i) { return drawn.At(cell.Left + i, cell.Top + y); });
        }
    }
    // The second pass reads the finished `across` rows, so a target pixel costs one line of
    // samples per pass instead of a whole rectangle of them. Only pixels inside `cell` are read,
    // so neighbouring cards never bleed into each other.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            fitted
                .pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(fitted.width) +
                        static_cast<std::size_t>(left + x)] =
                AreaAverage(y, height, sourceHeight, [&](int i) { return across.At(x, i); });
        }
    }
}

}  // namespace

double SheetScaleFor(double devicePixelRatio) {
    // A sheet whose cards already have the right size wins over any other. Failing that, the first
    // listed scale above the ratio is taken, so that the pictures are shrunk rather than enlarged;
    // if none is above it, the last one serves.
    for (const double scale : kSheetScales) {
        if (SameCardSize(scale, devicePixelRatio)) return scale;
    }
    for (const double scale : kSheetScales) {
        if (scale > devicePixelRatio) return scale;
    }
    return kSheetScales.back();
}

TRect SheetCell(int index, double scale) {
    if (index < 0 || index >= kImageCount) {
        throw Exception("Card image index " + std::to_string(index) +
                        " is out of range; valid indexes are 0.." +
                        std::to_string(kImageCount - 1) + ".");
    }
    const int width = CardWidthAt(scale);
    const int height = CardHeightAt(scale);
    // Images run left to right, then down: the remainder gives the column and the quotient the
    // row. Right and bottom lie just outside the cell.
    const int left = (index % TImageList::kSheetColumns) * width;
    const int top = (index / TImageList::kSheetColumns) * height;
    return TRect{left, top, left + width, top + height};
}

void CheckSheetSize(int width, int height, double scale, const std::string& source) {
    if (width == SheetWidth(scale) && height == SheetHeight(scale)) return;
    throw Exception("Картинки карт не того размера (" + source + ": " + SizeText(width, height) +
                    " пикселей, нужно " + SizeText(SheetWidth(scale), SheetHeight(scale)) + ").");
}

std::string UnreadableSheetMessage(const std::string& source, const std::string& reason,
                                   double scale) {
    return "Не удалось прочитать картинки карт (" + source + ": " + reason + "; нужна картинка " +
           SizeText(SheetWidth(scale), SheetHeight(scale)) + " пикселей).";
}

// `drawn` must have the size that CheckSheetSize demands for `scale`, because its pixels are read
// here without a further check.
SheetPixels FitSheet(const SheetPixels& drawn, double scale, double ratio) {
    const int width = CardWidthAt(ratio);
    const int height = CardHeightAt(ratio);
    SheetPixels fitted{width * TImageList::kSheetColumns, height * TImageList::kSheetRows,
                       std::vector<std::uint32_t>()};
    fitted.pixels.assign(
        static_cast<std::size_t>(fitted.width) * static_cast<std::size_t>(fitted.height), 0);
    for (int index = 0; index < kImageCount; ++index) {
        // The source cell is measured at `scale` and the target at `ratio`, but both use the same
        // column count, so each image keeps its place in the grid.
        const TRect cell = SheetCell(index, scale);
        FitCell(drawn, cell, (index % TImageList::kSheetColumns) * width,
                (index / TImageList::kSheetColumns) * height, width, height, fitted);
    }
    return fitted;
}
