#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenWidth() {
    return QGuiApplication::primaryScreen()->size().width();
}

int ScreenHeight() {
    return QGuiApplication::primaryScreen()->size().height();
}

int DesktopWidth() {
    return QGuiApplication::primaryScreen()->virtualSize().width();
}

int DesktopHeight() {
    return QGuiApplication::primaryScreen()->virtualSize().height();
}
