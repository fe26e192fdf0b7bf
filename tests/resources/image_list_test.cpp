/*
 * Checks that a card sheet which is missing or has the wrong size is refused with a message that
 * helps to find the cause. MessageOf turns the thrown Exception into text, and its "(no
 * exception)" result makes the searches fail if nothing was thrown.
 */
#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "exception_message.h"
#include "platform/qt/image_list_native.h"
#include "resources/resource_paths.h"

namespace {

TEST(ImageList, RefusesASheetOfTheWrongSizeOrNoneAtAll) {
    const std::string wrongSize = MessageOf([] {
        // One row short of the 1x sheet, which is 4 * 71 = 284 by 11 * 96 = 1056.
        TImageList::Native(QImage(284, 1055, QImage::Format_RGB32), 1, QStringLiteral("short.png"));
    });
    EXPECT_NE(wrongSize.find("short.png"), std::string::npos) << wrongSize;
    EXPECT_NE(wrongSize.find("284 x 1055"), std::string::npos) << wrongSize;
    EXPECT_NE(wrongSize.find("284 x 1056"), std::string::npos) << wrongSize;

    // The 1x sheet offered as the 2x one is the wrong size too.
    const std::string wrongScale =
        MessageOf([] { TImageList::Native::FromFile(CardSheetPath(1.0), 2); });
    EXPECT_NE(wrongScale.find("568 x 2112"), std::string::npos) << wrongScale;

    // A file that cannot be read must still be reported with its path and the expected size.
    const std::string missing = MessageOf(
        [] { TImageList::Native::FromFile(QStringLiteral("/nonexistent/cards.png"), 1); });
    EXPECT_NE(missing.find("/nonexistent/cards.png"), std::string::npos) << missing;
    EXPECT_NE(missing.find("284 x 1056"), std::string::npos) << missing;
}

}  // namespace
