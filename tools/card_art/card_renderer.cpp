#include "card_renderer.h"

#include <QColor>
#include <QPainter>
#include <cmath>

#include "back_painter.h"
#include "card_frame.h"
#include "card_geometry.h"
#include "face_painter.h"
#include "game/card.h"
#include "platform/card_sheet.h"
#include "suit_pips.h"

namespace {

using namespace card_geometry;

constexpr int kAce = 0;
constexpr int kJack = 3;

// Red frames mark the red suits' number cards and aces; courts, clubs and
// spades are framed in black.
QColor FaceFrameColour(int suit, int rank) {
    const bool numberOrAce = rank == kAce || rank > kJack;
    return IsRedSuit(suit) && numberOrAce ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

}  // namespace

QImage RenderCardImage(int index, double scale, const IndexFont& font) {
    QImage image(CardWidthAt(scale), CardHeightAt(scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QColor frame(0, 0, 0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The art fills the whole cell, whose sides are rounded to whole pixels.
        painter.scale(static_cast<double>(image.width()) / kCardWidth,
                      static_cast<double>(image.height()) / kCardHeight);
        if (index < kCardCount) {
            const int suit = index / kRankCount;
            const int rank = index % kRankCount;
            PaintFace(painter, suit, rank, font);
            frame = FaceFrameColour(suit, rank);
        } else {
            PaintBack(painter, index - kCardCount + 1);
        }
    }
    // The frame is a whole number of pixels wide, as wide as the window
    // draws a one-pixel line at this scale.
    FrameCard(image, static_cast<int>(std::lround(scale)), frame);
    return image;
}

QImage RenderSheet(double scale, const IndexFont& font) {
    const int cellWidth = CardWidthAt(scale);
    const int cellHeight = CardHeightAt(scale);
    QImage sheet(cellWidth * kSheetColumns, cellHeight * kSheetRows, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int index = 0; index < kImageCount; ++index) {
        const QImage card = RenderCardImage(index, scale, font);
        painter.drawImage((index % kSheetColumns) * cellWidth, (index / kSheetColumns) * cellHeight,
                          card);
    }
    return sheet;
}
