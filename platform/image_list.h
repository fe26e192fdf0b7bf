#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The card image set: 43 images of 71 x 96 logical pixels (faces 0..35,
// backs 36..42) cut from one sheet of 4 x 11 cells, image n in column n % 4
// and row n / 4. A sheet drawn at twice the size serves screens with a
// device pixel ratio above 1, so cards stay crisp there while every
// position stays that of the 71 x 96 layout.
class TImageList {
public:
    static constexpr int kImageWidth = 71;
    static constexpr int kImageHeight = 96;
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 11;

    // Loads the embedded sheet that suits a screen of this device pixel ratio.
    explicit TImageList(double devicePixelRatio);
    // Loads the sheet at sheetPath whose cells are scale (1 or 2) device pixels per logical pixel.
    TImageList(const QString& sheetPath, int scale);
    // Uses an already decoded sheet; source names it in error messages.
    TImageList(const QImage& sheet, int scale, const QString& source);

    // Draws image index with its top left corner at the logical point (x, y),
    // at its own size and opaque; the painter's device clips it.
    void Draw(QPainter& painter, int x, int y, int index) const;

private:
    QImage sheet_;
    int scale_;
};
