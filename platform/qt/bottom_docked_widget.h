#pragma once

#include <QWidget>

// A control of the client area that keeps to its bottom edge across the
// full width, whatever the client size.
class BottomDockedWidget : public QWidget {
public:
    BottomDockedWidget(QWidget* clientArea, int height);

    void DockTo(int clientWidth, int clientHeight);

private:
    int height_;
};
