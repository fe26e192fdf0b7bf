#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenLeft() {
    return QGuiApplication::primaryScreen()->geometry().left();
}

int ScreenTop() {
    return QGuiApplication::primaryScreen()->geometry().top();
}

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

// The desktop builds keep the fireworks moving: Qt 6.4 offers no such setting.
bool PrefersReducedMotion() {
    return false;
}

// A desktop window keeps its shape on a display turned upright.
bool ScreenIsUpright() {
    return false;
}
