#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include "game/color.h"
#include "platform/form.h"
#include "qt_native.h"

// The client area of a shown form as it is on the screen now: what has been
// handed to the window system, not a fresh paint.
inline QImage GrabClientArea(const TForm& form) {
    QWidget* window = WindowOf(form);
    const QPoint origin = ClientAreaOf(form)->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), form.ClientWidth(),
                     form.ClientHeight())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A pixel as a TColor (0x00BBGGRR), so that tests compare with the game's colours.
inline TColor PixelColor(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}
