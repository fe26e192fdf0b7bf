#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <ostream>

#include "game/card.h"
#include "resources/resource_paths.h"
#include "sheet_cells.h"

namespace {

struct SheetCase {
    const char* path;
    int scale;
};

void PrintTo(const SheetCase& sheetCase, std::ostream* out) {
    *out << sheetCase.path;
}

class CardSheetTest : public ::testing::TestWithParam<SheetCase> {
protected:
    void SetUp() override {
        sheet_ = QImage(QString::fromLatin1(GetParam().path));
        ASSERT_FALSE(sheet_.isNull()) << "cannot read " << GetParam().path;
    }

    QImage Cell(int index) const { return SheetCell(sheet_, index, GetParam().scale); }

    QImage sheet_;
};

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kPureRed(255, 0, 0);

// Which faces wear a red frame, by suit and rank (ace, king ... six).
constexpr std::array<std::array<bool, kRankCount>, kSuitCount> kRedFramed = {{
    // A      K      Q      J      10    9     8     7     6
    {false, false, false, false, false, false, false, false, false},  // clubs
    {false, false, false, false, false, false, false, false, false},  // spades
    {true, false, false, false, true, true, true, true, true},        // diamonds
    {true, false, false, false, true, true, true, true, true},        // hearts
}};

TEST_P(CardSheetTest, HasTheSizeOfFourByElevenCellsAndIsOpaque) {
    const int scale = GetParam().scale;
    EXPECT_EQ(sheet_.width(), 284 * scale);
    EXPECT_EQ(sheet_.height(), 1056 * scale);
    const QImage argb = sheet_.convertToFormat(QImage::Format_ARGB32);
    int translucent = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            translucent += qAlpha(row[x]) != 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(translucent, 0);
}

TEST_P(CardSheetTest, EveryImageHasWhiteCornerCuts) {
    for (int index = 0; index < kImageCount; ++index) {
        const QImage cell = Cell(index);
        for (const QPoint& pixel : CornerCutPixels()) {
            EXPECT_TRUE(LogicalPixelIs(cell, GetParam().scale, pixel, kWhite))
                << "image " << index << " at (" << pixel.x() << ", " << pixel.y() << ")";
        }
    }
}

TEST_P(CardSheetTest, FacesAreFramedRedOrBlackByTheirCard) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 0; rank < kRankCount; ++rank) {
            const int index = CardImageIndex(Card(suit, rank));
            const QColor frame = kRedFramed[suit][rank] ? kPureRed : kBlack;
            const QImage cell = Cell(index);
            int wrong = 0;
            for (const QPoint& pixel : FramePixels()) {
                wrong += LogicalPixelIs(cell, GetParam().scale, pixel, frame) ? 0 : 1;
            }
            EXPECT_EQ(wrong, 0) << "face " << index << " should be framed in "
                                << qPrintable(frame.name());
        }
    }
}

TEST_P(CardSheetTest, BacksAreFramedInBlack) {
    for (int back = 1; back <= kBackCount; ++back) {
        const QImage cell = Cell(BackImageIndex(back));
        int wrong = 0;
        for (const QPoint& pixel : FramePixels()) {
            wrong += LogicalPixelIs(cell, GetParam().scale, pixel, kBlack) ? 0 : 1;
        }
        EXPECT_EQ(wrong, 0) << "back " << back;
    }
}

TEST_P(CardSheetTest, ImagesArePairwiseDifferent) {
    for (int first = 0; first < kImageCount; ++first) {
        const QImage firstCell = Cell(first);
        for (int second = first + 1; second < kImageCount; ++second) {
            EXPECT_NE(firstCell, Cell(second)) << "images " << first << " and " << second;
        }
    }
}

TEST_P(CardSheetTest, UnusedLastCellIsBlack) {
    const QImage cell = Cell(kImageCount).convertToFormat(QImage::Format_RGB32);
    QImage black(cell.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(cell, black);
}

INSTANTIATE_TEST_SUITE_P(BothSheets, CardSheetTest,
                         ::testing::Values(SheetCase{kCardSheetPath, 1},
                                           SheetCase{kCardSheet2xPath, 2}),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                             return info.param.scale == 1 ? std::string("Scale1")
                                                          : std::string("Scale2");
                         });

}  // namespace
