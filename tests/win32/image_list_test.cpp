#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/exception.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/image_list_native.h"
#include "resources/win32/resource_ids.h"

namespace {

constexpr TColor kTable = 0x008000;

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "(no exception)";
}

// A green picture of `width` x `height` device pixels.
void Table(BackBuffer& target, int width, int height) {
    target.Resize(width, height);
    const RECT all{0, 0, width, height};
    SetDCBrushColor(target.Dc(), kTable);
    FillRect(target.Dc(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

RECT CellArea(int x, int y, int scale) {
    return RECT{x * scale, y * scale, (x + TImageList::kImageWidth) * scale,
                (y + TImageList::kImageHeight) * scale};
}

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

// Draws each case at the sheet's own scale and checks every device pixel of
// a 200 x 150 target: the sheet's cell inside the image's area, the table
// outside it.
void ExpectDrawnPixelForPixel(double ratio, int scale) {
    const TImageList images(ratio);
    ASSERT_EQ(images.GetNative().Scale(), scale);
    for (const DrawCase& drawCase : kDrawCases) {
        BackBuffer target;
        Table(target, 200 * scale, 150 * scale);
        const RECT area = CellArea(drawCase.x, drawCase.y, scale);
        images.GetNative().Draw(target.Dc(), area, drawCase.index);
        const int cellLeft =
            (drawCase.index % TImageList::kSheetColumns) * TImageList::kImageWidth * scale;
        const int cellTop =
            (drawCase.index / TImageList::kSheetColumns) * TImageList::kImageHeight * scale;
        int wrong = 0;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const bool inside =
                    x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                const TColor expected = inside
                                            ? images.GetNative().SheetPixel(
                                                  cellLeft + x - area.left, cellTop + y - area.top)
                                            : kTable;
                wrong += target.PixelAt(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "image " << drawCase.index << " at (" << drawCase.x << ", "
                            << drawCase.y << "), ratio " << ratio;
    }
}

TEST(ImageList, DrawsTheSheetCellUnscaledAtTheGivenPoint) {
    ExpectDrawnPixelForPixel(1.0, 1);
}

TEST(ImageList, UsesTheDoubleSizeSheetAboveRatioOneUnscaledAtRatioTwo) {
    ExpectDrawnPixelForPixel(2.0, 2);
}

TEST(ImageList, ScalesTheDoubleSizeSheetToAnAreaInBetweenAndDrawsNothingOutsideIt) {
    const TImageList images(1.5);
    BackBuffer target;
    Table(target, 300, 225);
    // 71 x 96 at 150 %, from a cell of 142 x 192.
    const RECT area{15, 15, 15 + 107, 15 + 144};
    images.GetNative().Draw(target.Dc(), area, 0);
    int table = 0;
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const bool inside =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            if (inside != (target.PixelAt(x, y) != kTable)) ++table;
        }
    }
    EXPECT_EQ(table, 0) << "pixels of the table inside the area or of the card outside";
}

TEST(ImageList, RefusesAnIndexOutsideTheSet) {
    const TImageList images(1.0);
    BackBuffer target;
    Table(target, 100, 100);
    for (const int index : {-1, 43}) {
        const std::string message =
            MessageOf([&] { images.GetNative().Draw(target.Dc(), CellArea(0, 0, 1), index); });
        EXPECT_EQ(message, "Card image index " + std::to_string(index) +
                               " is out of range; valid indexes are 0..42.");
    }
}

TEST(ImageList, RefusesASheetOfTheWrongSizeOrNoneAtAll) {
    const std::string wrongSize = MessageOf([] {
        TImageList::Native(DecodedPicture{284, 1055, std::vector<std::uint32_t>(284 * 1055), {}}, 1,
                           "short.png");
    });
    EXPECT_EQ(wrongSize,
              "The card images in \"short.png\" are 284 x 1055 pixels; expected 284 x 1056 "
              "pixels.");

    // The 1x sheet offered as the 2x one is the wrong size too.
    const std::string wrongScale =
        MessageOf([] { TImageList::Native::FromResource(ORLENA_IDR_CARD_SHEET, 2, "cards.png"); });
    EXPECT_NE(wrongScale.find("568 x 2112"), std::string::npos) << wrongScale;

    const std::string notPng =
        MessageOf([] { TImageList::Native::FromPng("GIF89a", 6, 1, "cards.gif"); });
    EXPECT_NE(notPng.find("Cannot read the card images from \"cards.gif\" ("), std::string::npos)
        << notPng;
    EXPECT_NE(notPng.find("expected a picture of 284 x 1056 pixels."), std::string::npos) << notPng;

    const std::string missing =
        MessageOf([] { TImageList::Native::FromResource(999, 1, "missing.png"); });
    EXPECT_EQ(missing,
              "Cannot read the card images from \"missing.png\" (not among the program's "
              "resources); expected a picture of 284 x 1056 pixels.");
}

}  // namespace
