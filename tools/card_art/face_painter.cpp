/*
 * Puts a card face together: the rank label with a small pip in two opposite corners, then one
 * large pip for the ace, PaintCourt's panel for king, queen and jack, or single pips for the
 * number cards. PipCentres supplies just the positions, which PaintFace turns into boxes and
 * draws. Coordinates are logical pixels and no background is painted, so the caller has to scale
 * the painter and fill the ground first.
 */
#include "face_painter.h"

#include <QPainter>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "card_geometry.h"
#include "court_painter.h"
#include "index_font.h"
#include "suit_pips.h"

namespace {

using namespace card_geometry;

constexpr int kAce = 0;
// Ranks run downwards from the ace, 0, through king, queen and jack to the ten, 4, and the six, 8,
// in the order of kRankLabels.
constexpr int kJack = 3;

const std::array<const char*, 9> kRankLabels = {"A", "K", "Q", "J", "10", "9", "8", "7", "6"};

// Rows of the side columns and the centre column, evenly spread between the
// top and bottom rows and rounded to whole pixels (symmetric about the middle).
constexpr double kQuarterRowUpper = 38.0;
constexpr double kQuarterRowLower = kCardHeight - kQuarterRowUpper;
constexpr double kThirdRowUpper = 32.0;
constexpr double kThirdRowLower = kCardHeight - kThirdRowUpper;
constexpr double kTenRowUpper = 27.0;
constexpr double kTenRowLower = kCardHeight - kTenRowUpper;

// Expects a rank from 4 to 8, giving 10 down to 6 pips. Ten and nine start from eight side pips,
// the others from six, and the switch adds the rest on the centre column: 10 = 8 + 2, 7 = 6 + 1.
std::vector<QPointF> PipCentres(int rank) {
    const int count = 10 - (rank - 4);
    std::vector<QPointF> centres;
    const auto side = [&](std::initializer_list<double> rows) {
        for (const double y : rows) {
            centres.emplace_back(kPipColumnLeft, y);
            centres.emplace_back(kPipColumnRight, y);
        }
    };
    if (count >= 9) {
        side({kPipRowTop, kQuarterRowUpper, kQuarterRowLower, kPipRowBottom});
    } else {
        side({kPipRowTop, kCentreY, kPipRowBottom});
    }
    switch (count) {
        case 10:
            centres.emplace_back(kCentreX, kTenRowUpper);
            centres.emplace_back(kCentreX, kTenRowLower);
            break;
        case 9:
            centres.emplace_back(kCentreX, kCentreY);
            break;
        case 8:
            centres.emplace_back(kCentreX, kThirdRowUpper);
            centres.emplace_back(kCentreX, kThirdRowLower);
            break;
        case 7:
            centres.emplace_back(kCentreX, kThirdRowUpper);
            break;
        default:
            break;
    }
    return centres;
}

QRectF BoxAround(const QPointF& centre, double width, double height) {
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

// rank indexes kRankLabels unchecked, so it must be 0 to 8. TextPath narrows a label that would
// exceed kIndexMaxWidth but keeps its height.
void PaintCornerIndex(QPainter& painter, int suit, int rank, const IndexFont& font) {
    const QString label = QString::fromLatin1(kRankLabels[static_cast<std::size_t>(rank)]);
    const QPainterPath glyphs =
        font.TextPath(label, kIndexCentreX, kIndexTop, kIndexCapHeight, kIndexMaxWidth);
    painter.fillPath(glyphs, SuitInk(suit));
    DrawPip(painter, suit,
            QRectF(kIndexCentreX - kCornerPipWidth / 2, kCornerPipTop, kCornerPipWidth,
                   kCornerPipHeight));
}

}  // namespace

void PaintFace(QPainter& painter, int suit, int rank, const IndexFont& font) {
    // The bottom right corner is the top left one turned half a turn.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180.0);
        }
        PaintCornerIndex(painter, suit, rank, font);
        painter.restore();
    }
    if (rank == kAce) {
        DrawPip(painter, suit, BoxAround(QPointF(kCentreX, kCentreY), kAcePipWidth, kAcePipHeight));
    } else if (rank <= kJack) {
        PaintCourt(painter, suit, rank);
    } else {
        for (const QPointF& centre : PipCentres(rank)) {
            // The last argument is true for pips below the middle line. The test is strict, so the
            // centre pip of the nine, exactly at kCentreY, gets false.
            DrawPip(painter, suit, BoxAround(centre, kPipWidth, kPipHeight), centre.y() > kCentreY);
        }
    }
}
