#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "platform/exception.h"
#include "platform/qt/image_list_native.h"
#include "resources/resource_paths.h"
#include "sheet_cells.h"

namespace {

const QColor kTable(0, 128, 0);

// A green target of logical size 200 x 150 at the given device pixel ratio.
QImage Table(int ratio) {
    QImage target(200 * ratio, 150 * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(kTable);
    return target;
}

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "(no exception)";
}

struct DrawCase {
    int index;
    int x;
    int y;
};

// Images at points inside the target and across each of its edges, where
// only the part on the target is drawn.
const DrawCase kDrawCases[] = {
    {0, 0, 0}, {19, 37, 21}, {35, 129, 54}, {36, -30, 10}, {41, 150, 100}, {42, 20, -40},
};

// Draws each case at the ratio and checks every device pixel of the target:
// the sheet's cell inside the image's rectangle, the table outside it.
void ExpectDrawnPixelForPixel(double ratio, const char* sheetPath) {
    const int scale = ratio > 1.0 ? 2 : 1;
    const QImage sheet =
        QImage(QString::fromLatin1(sheetPath)).convertToFormat(QImage::Format_RGB32);
    const TImageList images(ratio);
    for (const DrawCase& drawCase : kDrawCases) {
        QImage target = Table(scale);
        {
            QPainter painter(&target);
            images.GetNative().Draw(painter, drawCase.x, drawCase.y, drawCase.index);
        }
        const QImage cell = SheetCell(sheet, drawCase.index, scale);
        const QRect placed(drawCase.x * scale, drawCase.y * scale, cell.width(), cell.height());
        int wrong = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const QRgb expected = placed.contains(x, y)
                                          ? cell.pixel(x - placed.x(), y - placed.y())
                                          : kTable.rgb();
                wrong += target.pixel(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "image " << drawCase.index << " at (" << drawCase.x << ", "
                            << drawCase.y << "), ratio " << ratio;
    }
}

TEST(ImageList, DrawsTheSheetCellUnscaledAtTheGivenPoint) {
    ExpectDrawnPixelForPixel(1.0, kCardSheetPath);
}

TEST(ImageList, UsesTheDoubleSizeSheetAboveRatioOneAtTheSameLogicalPoints) {
    ExpectDrawnPixelForPixel(2.0, kCardSheet2xPath);
}

TEST(ImageList, RefusesAnIndexOutsideTheSet) {
    const TImageList images(1.0);
    QImage target = Table(1);
    QPainter painter(&target);
    for (const int index : {-1, 43}) {
        const std::string message =
            MessageOf([&] { images.GetNative().Draw(painter, 0, 0, index); });
        EXPECT_NE(message.find(std::to_string(index)), std::string::npos) << message;
        EXPECT_NE(message.find("0..42"), std::string::npos) << message;
    }
}

TEST(ImageList, RefusesASheetOfTheWrongSizeOrNoneAtAll) {
    const std::string wrongSize = MessageOf([] {
        TImageList::Native(QImage(284, 1055, QImage::Format_RGB32), 1, QStringLiteral("short.png"));
    });
    EXPECT_NE(wrongSize.find("short.png"), std::string::npos) << wrongSize;
    EXPECT_NE(wrongSize.find("284 x 1055"), std::string::npos) << wrongSize;
    EXPECT_NE(wrongSize.find("284 x 1056"), std::string::npos) << wrongSize;

    // The 1x sheet offered as the 2x one is the wrong size too.
    const std::string wrongScale =
        MessageOf([] { TImageList::Native::FromFile(QString::fromLatin1(kCardSheetPath), 2); });
    EXPECT_NE(wrongScale.find("568 x 2112"), std::string::npos) << wrongScale;

    const std::string missing = MessageOf(
        [] { TImageList::Native::FromFile(QStringLiteral("/nonexistent/cards.png"), 1); });
    EXPECT_NE(missing.find("/nonexistent/cards.png"), std::string::npos) << missing;
    EXPECT_NE(missing.find("284 x 1056"), std::string::npos) << missing;
}

}  // namespace
