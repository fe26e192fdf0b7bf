/*
 * Holds the status bar's widget through a pointer that Qt clears when the widget is destroyed.
 */
#pragma once

#include <QPointer>

#include "platform/qt/status_bar_widget.h"
#include "platform/status_bar.h"

class TStatusBar::Native {
public:
    QPointer<StatusBarWidget> widget;
};
