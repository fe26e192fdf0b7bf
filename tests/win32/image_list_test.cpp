/*
 * Feeds the card sheet loader bad input as decoded pixels, PNG bytes and a program resource, and
 * checks the Russian error text, which names the file and the size needed.
 */
#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <string>

#include "exception_message.h"
#include "platform/win32/image_list_native.h"
#include "resources/win32/resource_ids.h"
#include "win32_native.h"

namespace {

TEST(ImageList, RefusesASheetOfTheWrongSizeOrNoneAtAll) {
    const std::string wrongSize = MessageOf([] {
        // The pixel count matches the stated size, so only the height is wrong, one row short of
        // 1056.
        TImageList::Native(DecodedPicture{284, 1055, std::vector<std::uint32_t>(284 * 1055), {}}, 1,
                           "short.png");
    });
    EXPECT_EQ(wrongSize,
              "Картинки карт не того размера (short.png: 284 x 1055 пикселей, нужно 284 x 1056).");

    // The 1x sheet offered as the 2x one is the wrong size too.
    const std::string wrongScale =
        MessageOf([] { TImageList::Native::FromResource(ORLENA_IDR_CARD_SHEET, 2, "cards.png"); });
    // Scale 2 doubles both sides: 2 x 284 = 568 and 2 x 1056 = 2112.
    EXPECT_NE(wrongScale.find("568 x 2112"), std::string::npos) << wrongScale;

    const std::string notPng =
        MessageOf([] { TImageList::Native::FromPng("GIF89a", 6, 1, "cards.gif"); });
    // The reason between the colon and the semicolon is not compared; the two searches pin only
    // the text around it.
    EXPECT_NE(notPng.find("Не удалось прочитать картинки карт (cards.gif: "), std::string::npos)
        << notPng;
    EXPECT_NE(notPng.find("; нужна картинка 284 x 1056 пикселей)."), std::string::npos) << notPng;

    const std::string missing =
        MessageOf([] { TImageList::Native::FromResource(999, 1, "missing.png"); });
    EXPECT_EQ(missing,
              "Не удалось прочитать картинки карт (missing.png: его нет среди ресурсов программы; "
              "нужна картинка 284 x 1056 пикселей).");
}

}  // namespace
