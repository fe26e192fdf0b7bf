#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/image_list.h"

class QPainter;

// The card sheet as Qt decoded it, in an opaque format at `scale` device
// pixels per logical pixel (1 or 2).
class TImageList::Native {
public:
    // Checks the sheet's size; `source` names it in error messages.
    Native(const QImage& sheet, int scale, const QString& source);

    // Reads the sheet at `path`; the layer's Exception says why it could not.
    static std::unique_ptr<Native> FromFile(const QString& path, int scale);

    // Draws image `index` with its top left corner at the logical point
    // (x, y), at its own size and opaque; the painter's device clips it.
    void Draw(QPainter& painter, int x, int y, int index) const;

private:
    QImage sheet_;
    int scale_;
};
