/*
 * Reads the card sheet embedded for one drawn scale and checks its geometry and exact colours
 * pixel by pixel. The suite is instantiated once per entry of kSheetScales, and GetParam()
 * supplies the scale to the image path, the cell size and the frame thickness alike. SetUp loads
 * sheet_, Cell cuts single images out of it, and the pixel lists from sheet_cells.h say where a
 * colour is expected. CountOther then counts the deviating pixels, so an expected result of 0
 * means that the whole list has the colour.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/card.h"
#include "resources/resource_paths.h"
#include "sheet_cells.h"

namespace {

// Each drawn scale, with the sheet embedded for it.
class CardSheetTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        // A path that cannot be read gives a null image. The fatal assertion below then keeps the
        // test body from running on an empty sheet.
        sheet_ = QImage(CardSheetPath(GetParam()));
        ASSERT_FALSE(sheet_.isNull()) << "cannot read " << qPrintable(CardSheetPath(GetParam()));
    }

    QImage Cell(int index) const { return SheetCell(sheet_, index, GetParam()); }
    int Width() const { return CardWidthAt(GetParam()); }
    int Height() const { return CardHeightAt(GetParam()); }
    int Thickness() const { return FrameThickness(GetParam()); }

    QImage sheet_;
};

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// Colours are compared exactly, without tolerance, so even slight smoothing of a frame or corner
// in the sheet fails these tests.
const QColor kPureRed(255, 0, 0);

// Which faces wear a red frame, by suit and rank (ace, king ... six).
constexpr std::array<std::array<bool, kRankCount>, kSuitCount> kRedFramed = {{
    // A      K      Q      J      10    9     8     7     6
    {false, false, false, false, false, false, false, false, false},  // clubs
    {false, false, false, false, false, false, false, false, false},  // spades
    {true, false, false, false, true, true, true, true, true},        // diamonds
    {true, false, false, false, true, true, true, true, true},        // hearts
}};

TEST_P(CardSheetTest, HasTheSizeOfFourByElevenCellsOfTheRoundedCardSizeAndIsOpaque) {
    // The card size is rounded first and multiplied afterwards. At 1.25 a card is 88.75, rounded
    // to 89, so the sheet is 356 wide, whereas rounding the total would give 355.
    EXPECT_EQ(sheet_.width(), 4 * std::lround(71 * GetParam()));
    EXPECT_EQ(sheet_.height(), 11 * std::lround(96 * GetParam()));
    // The conversion guarantees four bytes per pixel with alpha, which the cast of each scan line
    // to QRgb relies on.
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
        EXPECT_EQ(CountOther(Cell(index), CornerCutPixels(Width(), Height(), Thickness()), kWhite),
                  0)
            << "image " << index;
    }
}

TEST_P(CardSheetTest, FacesAreFramedRedOrBlackByTheirCard) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 0; rank < kRankCount; ++rank) {
            const int index = CardImageIndex(Card(suit, rank));
            // The table is indexed in the order of Card's arguments, suit before rank. Card(3, 1),
            // the king of hearts, therefore expects a black frame in spite of its red suit.
            const QColor frame = kRedFramed[suit][rank] ? kPureRed : kBlack;
            const QImage cell = Cell(index);
            EXPECT_EQ(CountOther(cell, FramePixels(Width(), Height(), Thickness()), frame), 0)
                << "face " << index << " should be framed in " << qPrintable(frame.name());
            // One clean line: the white ground begins right inside it, with
            // no blend of the two in between.
            const int t = Thickness();
            // The middle of each side, one pixel further in than the frame. At scale 1.5 the
            // thickness rounds to 2, so the frame fills columns 0 and 1 and column 2 must already
            // be white.
            const std::vector<QPoint> inside = {{Width() / 2, t},
                                                {Width() / 2, Height() - 1 - t},
                                                {t, Height() / 2},
                                                {Width() - 1 - t, Height() / 2}};
            EXPECT_EQ(CountOther(cell, inside, kWhite), 0) << "face " << index;
        }
    }
}

TEST_P(CardSheetTest, BacksAreFramedInBlack) {
    // Backs are numbered from 1, so kBackCount itself is included.
    for (int back = 1; back <= kBackCount; ++back) {
        const QImage cell = Cell(BackImageIndex(back));
        EXPECT_EQ(CountOther(cell, FramePixels(Width(), Height(), Thickness()), kBlack), 0)
            << "back " << back;
    }
}

TEST_P(CardSheetTest, ImagesArePairwiseDifferent) {
    for (int first = 0; first < kImageCount; ++first) {
        const QImage firstCell = Cell(first);
        // Starting after the first image compares each pair once and never an image with itself.
        for (int second = first + 1; second < kImageCount; ++second) {
            EXPECT_NE(firstCell, Cell(second)) << "images " << first << " and " << second;
        }
    }
}

TEST_P(CardSheetTest, UnusedLastCellIsBlack) {
    // Column 3 of row 10 is the last place of the 4 x 11 grid. Both images are brought to RGB32
    // because QImage treats images of different formats as unequal.
    const QImage cell = sheet_.copy(QRect(3 * Width(), 10 * Height(), Width(), Height()))
                            .convertToFormat(QImage::Format_RGB32);
    QImage black(cell.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(cell, black);
}

INSTANTIATE_TEST_SUITE_P(EveryScale, CardSheetTest,
                         ::testing::ValuesIn(kSheetScales.begin(), kSheetScales.end()),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // GoogleTest allows no decimal point in a test name, so 1.25 becomes
                             // "Percent125". Scales that truncate to the same whole percentage
                             // would clash.
                             return "Percent" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
