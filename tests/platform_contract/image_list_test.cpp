#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <string>

#include "card_pictures.h"
#include "exception_message.h"
#include "platform/card_sheet.h"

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

// Every scale a sheet is drawn at: 100 % to 200 %.
class ImageListAtScale : public ::testing::TestWithParam<double> {};

// Draws each case at the ratio and checks every device pixel of the target:
// the sheet's cell, copied one to one, inside the image's rectangle at its
// rounded corner; the table outside it.
TEST_P(ImageListAtScale, DrawsTheCellOfTheSheetOfTheRatioOneToOneAtTheLogicalPoint) {
    const double ratio = GetParam();
    const TImageList images(ratio);
    const PixelGrid sheet = CardSheet(ratio);
    const int cellWidth = CardWidthAt(ratio);
    const int cellHeight = CardHeightAt(ratio);
    ASSERT_EQ(sheet.Width(), TImageList::kSheetColumns * cellWidth) << "the sheet of the ratio";
    ASSERT_EQ(sheet.Height(), TImageList::kSheetRows * cellHeight) << "the sheet of the ratio";
    for (const DrawCase& drawCase : kDrawCases) {
        const PixelGrid target = DrawnOnBackground(images, drawCase.index, drawCase.x, drawCase.y,
                                                   kTargetWidth, kTargetHeight, ratio, kTable);
        const int left = DeviceAt(drawCase.x, ratio);
        const int top = DeviceAt(drawCase.y, ratio);
        const PixelGrid cell = SheetCell(sheet, drawCase.index, ratio);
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

INSTANTIATE_TEST_SUITE_P(DrawnScales, ImageListAtScale,
                         ::testing::ValuesIn(kSheetScales.begin(), kSheetScales.end()),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Percent" + std::to_string(static_cast<int>(info.param * 100));
                         });

// Between and beyond the drawn scales a card still has the ratio's size,
// fitted once from a drawn sheet, and follows the ratio back.
TEST(ImageList, FollowsARatioBetweenOrBeyondTheDrawnScalesAndBack) {
    const TImageList images(1.0);
    for (const double ratio : {1.1, 2.5, 1.0}) {
        const int left = DeviceAt(10, ratio);
        const int top = DeviceAt(10, ratio);
        const PixelGrid target = DrawnOnBackground(images, 0, 10, 10, 120, 130, ratio, kTable);
        int wrong = 0;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const bool inside = x >= left && x < left + CardWidthAt(ratio) && y >= top &&
                                    y < top + CardHeightAt(ratio);
                wrong += (target.At(x, y) != kTable) == inside ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "table inside the card or card outside it, ratio " << ratio;
    }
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
