#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/image_list.h"

class QPainter;

// The card sheet at the device pixel ratio of the picture it is drawn on,
// decoded into an opaque format. It follows the ratio: a new one brings the
// sheet drawn for it, or the nearest drawn one fitted to it once, so that
// every card is then copied one to one.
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
    void Use(const QImage& drawn, double scale, double ratio) const;

    // Kept only for a sheet given from outside (null for the embedded ones,
    // which are read again).
    QImage given_;
    mutable double scale_ = 1.0;
    mutable double ratio_ = 0.0;
    mutable QImage cells_;
};
