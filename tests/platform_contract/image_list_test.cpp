#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <string>

#include "card_pictures.h"
#include "exception_message.h"

namespace {

constexpr TColor kTable = 0x008000;
constexpr int kTargetWidth = 200;
constexpr int kTargetHeight = 150;

// Images at points inside the target and across each of its edges, where
// only the part on the target is drawn.
struct DrawCase {
    int index;
    int x;
    int y;
};
const DrawCase kDrawCases[] = {
    {0, 0, 0}, {19, 37, 21}, {35, 129, 54}, {36, -30, 10}, {41, 150, 100}, {42, 20, -40},
};

// Draws each case at the ratio and checks every device pixel of the target:
// the sheet's cell inside the image's rectangle, the table outside it.
void ExpectDrawnPixelForPixel(double ratio, int scale) {
    const TImageList images(ratio);
    const PixelGrid sheet = CardSheet(ratio);
    const int cellWidth = TImageList::kImageWidth * scale;
    const int cellHeight = TImageList::kImageHeight * scale;
    ASSERT_EQ(sheet.Width(), TImageList::kSheetColumns * cellWidth) << "the sheet of the ratio";
    ASSERT_EQ(sheet.Height(), TImageList::kSheetRows * cellHeight) << "the sheet of the ratio";
    for (const DrawCase& drawCase : kDrawCases) {
        const PixelGrid target = DrawnOnBackground(images, drawCase.index, drawCase.x, drawCase.y,
                                                   kTargetWidth, kTargetHeight, scale, kTable);
        const int left = drawCase.x * scale;
        const int top = drawCase.y * scale;
        const PixelGrid cell = SheetCell(sheet, drawCase.index, scale);
        int wrong = 0;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const bool inside =
                    x >= left && x < left + cellWidth && y >= top && y < top + cellHeight;
                const TColor expected = inside ? cell.At(x - left, y - top) : kTable;
                wrong += target.At(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "image " << drawCase.index << " at (" << drawCase.x << ", "
                            << drawCase.y << "), ratio " << ratio;
    }
}

TEST(ImageList, DrawsTheSheetCellUnscaledAtTheGivenPoint) {
    ExpectDrawnPixelForPixel(1.0, 1);
}

TEST(ImageList, UsesTheDoubleSizeSheetAboveRatioOneAtTheSameLogicalPoints) {
    ExpectDrawnPixelForPixel(2.0, 2);
}

TEST(ImageList, RefusesAnIndexOutsideTheSet) {
    const TImageList images(1.0);
    for (const int index : {-1, 43}) {
        EXPECT_EQ(MessageOf([&] { DrawnOnBackground(images, index, 0, 0, 100, 100, 1, kTable); }),
                  "Card image index " + std::to_string(index) +
                      " is out of range; valid indexes are 0..42.");
    }
}

}  // namespace
