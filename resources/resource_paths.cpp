/*
 * Builds Qt resource paths; size 48 gives :/icons/orlena-48.png.
 */
#include "resources/resource_paths.h"

#include "platform/card_sheet.h"

QString CardSheetPath(double scale) {
    return QStringLiteral(":/cards/") + QString::fromStdString(SheetFileName(scale));
}

QString IconPath(int size) {
    return QStringLiteral(":/icons/orlena-%1.png").arg(size);
}
