#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/card_sheet_cache.h"
#include "platform/image_list.h"

class QPainter;

// Qt's pictures of the card sheets, all in an opaque format.
struct QtSheetPictures {
    using Drawn = QImage;
    using Cells = QImage;
    static QImage Embedded(double scale);
    static void Copy(QImage& cells, const QImage& drawn) { cells = drawn; }
    static void Fit(QImage& cells, const QImage& drawn, double scale, double ratio);
};

// The card sheet at the device pixel ratio of the picture it is drawn on.
class TImageList::Native {
public:
    // A sheet drawn at `scale` (one of kSheetScales), which serves every
    // ratio; `source` names it in error messages.
    Native(const QImage& sheet, double scale, const QString& source);

    // Reads the sheet at `path`; the layer's Exception says why it could not.
    static std::unique_ptr<Native> FromFile(const QString& path, double scale);
    // The sheets embedded in the program, the one for `ratio` loaded now and
    // the others when a ratio asks for them.
    static std::unique_ptr<Native> Embedded(double ratio);

    // Makes the cards ready at `ratio`, loading or fitting a sheet when the
    // ratio is new.
    void PrepareFor(double ratio) const;

    // Draws image `index` with its top left corner at the logical point
    // (x, y), opaque, copied one to one at the ratio of the painter's
    // device, which clips it.
    void Draw(QPainter& painter, int x, int y, int index) const;

private:
    Native() = default;

    CardSheetCache<QtSheetPictures> sheet_;
};
