#include "resources/resource_paths.h"

QString IconPath(int size) {
    return QStringLiteral(":/icons/orlena-%1.png").arg(size);
}
