#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "platform/card_sheet.h"
#include "resources/resource_paths.h"

namespace {

SheetPixels PixelsOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    SheetPixels pixels{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return pixels;
}

// Each pixel of `sheet` as a `factor` x `factor` block.
SheetPixels Enlarged(const SheetPixels& sheet, int factor) {
    SheetPixels large{sheet.width * factor, sheet.height * factor, {}};
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            large.pixels.push_back(sheet.At(x / factor, y / factor));
        }
    }
    return large;
}

struct ScaleCase {
    double ratio;
    double sheet;
};

// The drawn sheet whose cards have the ratio's size, else the next larger
// one, else the largest.
TEST(SheetScale, IsTheDrawnScaleOfTheRatiosCardSizeOrTheNextLarger) {
    const ScaleCase cases[] = {{1.0, 1.0},  {1.25, 1.25}, {1.5, 1.5},  {1.75, 1.75},
                               {2.0, 2.0},  {1.1, 1.25},  {1.26, 1.5}, {1.999, 2.0},
                               {0.75, 1.0}, {2.5, 3.0},   {3.0, 3.0},  {3.2, 3.0}};
    for (const ScaleCase& scaleCase : cases) {
        EXPECT_EQ(SheetScaleFor(scaleCase.ratio), scaleCase.sheet) << scaleCase.ratio;
    }
    EXPECT_EQ(CardWidthAt(1.5), 107) << "106.5 rounds up";
    EXPECT_EQ(CardHeightAt(1.75), 168);
}

// Fitting works cell by cell with area averaging: blocks of four equal
// pixels shrink back to one, and one pixel grows to four, exactly.
TEST(SheetFitting, ShrinksAndEnlargesCellByCellByAreaAveraging) {
    const SheetPixels small = PixelsOf(QImage(CardSheetPath(1.0)));
    const SheetPixels large = Enlarged(small, 2);
    const SheetPixels shrunk = FitSheet(large, 2.0, 1.0);
    EXPECT_EQ(shrunk.width, small.width);
    EXPECT_EQ(shrunk.height, small.height);
    EXPECT_TRUE(shrunk.pixels == small.pixels);
    EXPECT_TRUE(FitSheet(small, 1.0, 2.0).pixels == large.pixels);
}

// A cell shrunk to a size in between mixes only its own pixels: a white
// cell beside black ones stays white to its edges.
TEST(SheetFitting, NoCellBleedsIntoItsNeighbours) {
    SheetPixels sheet{4 * 142, 11 * 192, {}};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), 0);
    const TRect white = SheetCell(5, 2.0);
    for (int y = white.Top; y < white.Bottom; ++y) {
        for (int x = white.Left; x < white.Right; ++x) {
            sheet.pixels[static_cast<std::size_t>(y * sheet.width + x)] = 0xFFFFFF;
        }
    }
    const SheetPixels fitted = FitSheet(sheet, 2.0, 1.25);
    const TRect cell = SheetCell(5, 1.25);
    int wrong = 0;
    for (int y = cell.Top - 1; y <= cell.Bottom; ++y) {
        for (int x = cell.Left - 1; x <= cell.Right; ++x) {
            const bool inside =
                x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
            wrong += fitted.At(x, y) == (inside ? 0xFFFFFFu : 0u) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
