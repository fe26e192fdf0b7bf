#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "card_pictures.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "window_test_support.h"

// Paints a red-framed face and a back on a shown form and checks them in its
// picture at the form's device pixel ratio, one of the scales the sheets are
// drawn at: each is the cell of the sheet drawn for that scale, copied one to
// one to the device pixel where its corner lands, and the face's border is
// one clean line of pure red on every side, as wide as a logical pixel,
// between the table and the white ground.
inline void ExpectCardsOneToOneWithCleanBorders(TForm& form, const TImageList& images,
                                                TColor table) {
    const double ratio = form.PixelRatio();
    constexpr int kRedFace = 27;  // the ace of hearts
    constexpr int kBack = 41;
    constexpr int kTop = 9;
    constexpr int kFaceLeft = 7;
    form.SetColor(table);
    form.OnPaint = [&form, &images] {
        form.Canvas().Draw(kFaceLeft, kTop, images, kRedFace);
        form.Canvas().Draw(101, kTop, images, kBack);
    };
    form.Repaint();
    const PixelGrid picture = GrabDevicePicture(form);
    const PixelGrid sheet = CardSheet(ratio);
    const int width = CardWidthAt(ratio);
    const int height = CardHeightAt(ratio);
    for (const auto& [x, index] : {std::pair{kFaceLeft, kRedFace}, std::pair{101, kBack}}) {
        const PixelGrid cell = SheetCell(sheet, index, ratio);
        const PixelGrid drawn =
            picture.Part(DeviceAt(x, ratio), DeviceAt(kTop, ratio), width, height);
        EXPECT_TRUE(drawn == cell) << "image " << index << " at a ratio of " << ratio;
    }
    const int line = DeviceAt(1, ratio);
    const int left = DeviceAt(kFaceLeft, ratio);
    const int top = DeviceAt(kTop, ratio);
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const int middleX = left + width / 2;
    const int middleY = top + height / 2;
    constexpr TColor kRed = 0x0000FF;
    // From outside in, across the middle of a side: the table, the line, white.
    const auto across = [&](int x, int y, int dx, int dy) {
        std::vector<TColor> colours;
        for (int step = -1; step <= line; ++step) {
            colours.push_back(picture.At(x + step * dx, y + step * dy));
        }
        return colours;
    };
    std::vector<TColor> expected{table};
    expected.insert(expected.end(), static_cast<std::size_t>(line), kRed);
    expected.push_back(clWhite);
    EXPECT_EQ(across(left, middleY, 1, 0), expected) << "left side, ratio " << ratio;
    EXPECT_EQ(across(right, middleY, -1, 0), expected) << "right side, ratio " << ratio;
    EXPECT_EQ(across(middleX, top, 0, 1), expected) << "top side, ratio " << ratio;
    EXPECT_EQ(across(middleX, bottom, 0, -1), expected) << "bottom side, ratio " << ratio;
}
