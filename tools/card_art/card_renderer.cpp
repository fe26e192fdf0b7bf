#include "card_renderer.h"

#include <QColor>
#include <QPainter>

#include "back_painter.h"
#include "card_frame.h"
#include "card_geometry.h"
#include "face_painter.h"
#include "game/card.h"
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

QImage RenderCardImage(int index, int scale, const IndexFont& font) {
    QImage image(kCardWidth * scale, kCardHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QColor frame(0, 0, 0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        if (index < kCardCount) {
            const int suit = index / kRankCount;
            const int rank = index % kRankCount;
            PaintFace(painter, suit, rank, font);
            frame = FaceFrameColour(suit, rank);
        } else {
            PaintBack(painter, index - kCardCount + 1);
        }
    }
    FrameCard(image, scale, frame);
    return image;
}

QImage RenderSheet(int scale, const IndexFont& font) {
    const int cellWidth = kCardWidth * scale;
    const int cellHeight = kCardHeight * scale;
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
