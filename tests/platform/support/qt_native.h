#pragma once

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QWidget>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/form_native.h"
#include "platform/qt/image_list_native.h"
#include "platform/qt/menu_native.h"

// The Qt objects behind the layer's classes, for tests of the Qt backend.

// The form's top-level window.
inline QWidget* WindowOf(const TForm& form) {
    return form.GetNative().Window();
}

// The client area widget, parent of the controls that lie on it.
inline QWidget* ClientAreaOf(const TForm& form) {
    return form.GetNative().ClientArea();
}

// The client area's picture as it is now, not a fresh paint.
inline const QImage& PictureOf(const TForm& form) {
    return form.GetNative().Surface().Picture();
}

inline QMenuBar* MenuBarOf(const TMainMenu& menu) {
    return menu.GetNative().bar;
}

// The action that shows the item; triggering it is choosing the item.
inline QAction* ActionOf(const TMenuItem& item) {
    return item.GetNative().action;
}
