#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "game/color.h"
#include "platform/font.h"

// Conversions between the layer's plain types and Qt's, for the layer's own
// sources: texts are UTF-8 std::string outside and QString inside.

inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text);
}

inline std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

inline QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The faces of the window's layout, which Linux lacks, are drawn in
// Liberation Sans, which has the metrics of Arial; naming it directly keeps
// the choice from depending on the machine's font configuration.
inline QString FaceOnThisSystem(const std::string& name) {
    if (name == "Arial" || name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return ToQString(name);
}

inline QFont ToQFont(const TFont& font) {
    QFont result(FaceOnThisSystem(font.Name));
    result.setPixelSize(font.PixelSize);
    result.setBold(font.Bold);
    return result;
}
